"""The pictures that open the README."""

from game import Game, replay_of
from tours import ALL_LEVELS

# Level, and the aim that is being held: degrees right of straight up, and the pull as a share of the screen's height.
AIMS = ((4, -42, 0.14), (51, 62, 0.12), (106, 56, 0.12), (127, -38, 0.14))
SHOT_LEVEL = 5
SHOT_AIM = (-44, 0.135)
SHOT_RATE = 20


def play():
    with Game() as game:
        game.sign_in(ALL_LEVELS, energy=99)
        for number, degrees, share in AIMS:
            game.tee_off(number)
            game.pointer("down", *game.pulled(degrees, 0))
            game.pointer("move", *game.pulled(degrees, share))
            yield game.after(1)
            game.let_go()


def menus():
    with Game() as game:
        game.sign_in(13)
        yield game.picture()
        game.tap("PanelMainMenu.shop")
        shop = game.picture()
        game.tap("PanelMainMenu.battle")
        game.tap("PanelInputField.OnClickSave")
        arenas = game.picture()
        game.tee_off(SHOT_LEVEL)
        game.replay(SHOT_LEVEL)
        game.until(control="WindowWinGame.OnPressNext")
        yield game.after(2)
        yield arenas
        yield shop


def shot():
    """The frames of a hole in one, SHOT_RATE to the second."""
    degrees, share = SHOT_AIM
    with Game() as game:
        game.sign_in(ALL_LEVELS)
        game.tee_off(SHOT_LEVEL)
        frames = game.film(0.4, SHOT_RATE)
        game.pointer("down", *game.pulled(degrees, 0))
        for frame in range(SHOT_RATE):
            game.pointer("move", *game.pulled(degrees, share * (1 - (1 - frame / SHOT_RATE) ** 2)))
            frames += game.film(1 / SHOT_RATE, SHOT_RATE)
        # A pull by pixels would miss: the recorded shot takes its place, between two frames of the film.
        game.let_go()
        game.do(**replay_of(SHOT_LEVEL)[0])
        return frames + game.film(2.6, SHOT_RATE)
