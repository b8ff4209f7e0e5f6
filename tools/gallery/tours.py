"""Walks through the game. Each tour yields the (caption, picture) pairs of one sheet."""

import os
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

from game import BUILD, Game, replay_of

ALL_LEVELS = 130
WORLDS = {"Grass": (2, 4, 22, 32), "Sand": (41, 51, 58, 63), "Canyon": (83, 90, 95, 111), "Snow": (121, 122, 127, 128)}


def worlds():
    with Game() as game:
        game.sign_in(ALL_LEVELS, energy=99)
        for world, levels in WORLDS.items():
            for number in levels:
                game.tee_off(number)
                yield f"{world}, level {number}", game.after(1)


def first_steps():
    with Game() as game:
        game.until(control="PanelLoading.OnClickGuest")
        yield "Sign in", game.after(1.5)
        game.tap("PanelLoading.OnClickFacebook")
        yield "Log in", game.picture()
        game.tap("DialogLogIn.OnClickCancel")
        game.tap("PanelLoading.OnClickGuest", then=0.4)
        yield "Loading", game.picture()
        game.until(control="WindowPlayLevel.OnPressPlay")
        yield "Before a level", game.after(1)
        game.tap("WindowPlayLevel.OnPressPlay")
        game.until(state="Aiming")
        yield "Turning the camera", game.after(1.5)
        game.drag((160, 240), (380, 240))
        yield "The first shot", game.after(2.5)
        game.replay(1)
        yield "In the hole", game.after(0.8)
        game.until(control="WindowWinGame.OnPressNext")
        yield "Level won", game.after(2)


def quest_map():
    for levels_won in (5, 44, 84, 123):
        with Game() as game:
            game.sign_in(levels_won)
            yield f"The map at level {levels_won + 1}", game.picture()


def menus():
    with Game() as game:
        game.sign_in(15)
        game.tap("WindowSpinWheel.Open")
        yield "Wheel", game.picture()
        game.tap("WindowSpinWheel.OnClickSpin", then=9)
        yield "Wheel, after the free spin", game.picture()
        game.tap("WindowSpinWheel.Close")
        game.tap("PanelMainMenu.shop")
        yield "Shop", game.picture()
        game.tap("PanelMainMenu.leaderboard")
        yield "Achievements", game.picture()
        game.tap("ButtonTab.OnClick#2")
        yield "Leaderboard", game.picture()
        game.tap("WindowOptions.Open")
        yield "Options", game.picture()
        game.hold("WindowOptions.OnAboutPress", 4)
        yield "About", game.picture()
        game.tap("WindowPopUp.Close")
        game.tap("WindowOptions.Open")
        game.tap("WindowMoreGames.Open")
        yield "More games", game.picture()


def level_windows():
    with Game() as game:
        game.sign_in(6, energy=0)
        game.open_level(7)
        game.tap("WindowPlayLevel.OnPressPlay")
        yield "Out of energy", game.picture()
        game.tap("WindowNoCurrency.OnPressFree", then=2)
        yield "A video", game.picture()
        game.tap("WindowPlayLevel.OnPressPlay")
        game.until(state="Aiming")
        game.tap("WindowPause.Open")
        yield "Pause", game.picture()
        game.tap("WindowPause.OnClickMap")
        yield "Leaving", game.picture()
        game.tap("WindowGameReply.Close")
        game.tap("ButtonPowerUp.OnClick#2")
        yield "A power-up", game.picture()
        game.tap("WindowPowerUpInfo.Close")
        game.do(**replay_of(7)[0])
        game.until(control="WindowGift.Close")
        yield "A gift", game.after(1)
    with Game() as game:
        game.sign_in(7)
        game.tee_off(8)
        for _ in range(game.level()["hits"]):
            game.do("shoot", yaw=0, power=0.03)
        game.until(control="WindowAdditionalHits.Lose")
        yield "Out of hits", game.after(1)
        game.tap("WindowAdditionalHits.Lose", then=2)
        yield "Level lost", game.picture()
    with Game() as game:
        game.sign_in(ALL_LEVELS - 1)
        game.open_level(ALL_LEVELS)
        game.tap("WindowPlayLevel.OnPressPlay", then=0)
        game.until(state="Aiming")
        game.replay(ALL_LEVELS)
        game.tap("WindowWinGame.OnPressNext")
        if "WindowRateUs.OnClickDontLike" in game.controls():
            game.tap("WindowRateUs.OnClickDontLike")
            game.tap("WindowWinGame.OnPressNext")
        yield "After the last level", game.after(1)


def battle():
    with Game() as game:
        game.sign_in(15)
        game.do("network", on=False)
        game.tap("PanelMainMenu.battle")
        yield "Offline", game.picture()
        game.do("network", on=True)
        game.tap("ScreenBattle.OnClickRetry")
        yield "Profile", game.picture()
        game.tap("PanelInputField.OnClickSave")
        yield "Arenas", game.picture()
        game.tap("PanelBattleArena.OnClickBattle", then=0.4)
        yield "Searching, the entry paid", game.picture()
        game.until(control="WindowBattleSearch.OnClickPlay")
        yield "An opponent", game.after(1.5)
        game.until(state="Overview")
        game.step(3.5)
        yield "The course", game.after(0.5)
        game.step(6)
        yield "Counting down", game.after(0.5)
        game.until(state="Aiming")
        game.step(2)
        game.tap("UIPanelChat.SwitchPanelVisibility")
        yield "Chat", game.picture()
        game.tap("UIElementEmoji.OnClickEmoji#3")
        yield "An emoji", game.picture()
        game.tap("WindowPause.Open")
        yield "Pause", game.picture()
        game.tap("WindowPause.Close")
        for course in range(3):
            game.until(state="Aiming")
            game.hole_out()
            game.until(window="WindowBattleResult")
            if course == 0:
                yield "Between courses", game.after(3)
            if course < 2:
                game.until(state="Overview")
        game.until(control="WindowBattleResult.OnPressSubmit")
        yield "The result", game.after(2)


def rare_windows():
    """Those that need a second phone or a server's say-so, which only the scenarios can arrange."""
    scenario = "Screens/MenuShapesTest.EveryPromptFitsTheScreen/0"  # on the gallery's phone, 540x960
    captions = {"alert": "An alert", "wait": "Waiting for a service", "merge": "Two saved games",
                "more-games": "More games, listed", "update": "Update needed", "rate-us": "Rate us"}
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([BUILD / "tests/play_menu_tests", f"--gtest_filter={scenario}"], check=True,
                       env={**os.environ, "MINIGOLF_SHOTS": folder}, stdout=subprocess.DEVNULL)
        for name, caption in captions.items():
            yield caption, Image.open(Path(folder) / f"menu-540x960-{name}.png").convert("RGB")
    for scene, caption in (("match-start", "Before a match by score"), ("match-result", "After a match by score")):
        with Game("--scene", scene) as game:
            game.step(1)
            game.tap(game.controls()[0], then=3)
            yield caption, game.picture()
    with Game("--scene", "ads") as game:
        for step in ("InitAds", "LoadBanner"):
            game.tap(f"Demo.{step}", then=2)
        yield "A banner", game.picture()


TOURS = (worlds, first_steps, quest_map, menus, level_windows, battle, rare_windows)
