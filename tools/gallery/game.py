"""The running game, played through minigolf-drive (docs/driver.md)."""

import json
import math
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
CLOCK = 1_800_000_000
HOME_SCENE = 1
TUTORIAL_DONE = 99
PUTT_POWER = 0.16


class Game:
    """One run on a new phone. Use it in a `with` block."""

    def __init__(self, *options, size=(540, 960)):
        self.size = size
        self.folder = tempfile.TemporaryDirectory()
        command = [BUILD / "bin/minigolf-drive", "--data-dir", self.folder.name, "--seed", "1", "--clock", str(CLOCK),
                   "--size", "{}x{}".format(*size), *options]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        self.folder.cleanup()

    def do(self, do, **members):
        print(json.dumps({"do": do, **members}), file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{answer['error']}; within reach: {self.controls()}")
        return answer

    def step(self, seconds):
        self.do("step", seconds=seconds)

    def until(self, **condition):
        self.do("until", timeout=120, **condition)

    def controls(self):
        return [control["id"] for control in self.do("look")["controls"]]

    def level(self):
        return self.do("look")["level"]

    def tap(self, control, then=0.8):
        self.until(control=control)
        self.do("tap", control=control)
        self.step(then)

    def picture(self):
        path = Path(self.folder.name) / "frame.png"
        self.do("screenshot", path=str(path))
        return Image.open(path).convert("RGB")

    def film(self, seconds, rate):
        """Particles move only in frames that are drawn, so this is also how an effect is brought to its best."""
        frames = []
        for _ in range(round(seconds * rate)):
            self.step(1 / rate)
            frames.append(self.picture())
        return frames

    def after(self, seconds):
        return self.film(seconds, 10)[-1]

    def sign_in(self, levels_won, coins=2480, energy=12):
        """As a guest who has played for a while; ends on the map."""
        stars = [3, 3, 2, 3, 1, 3, 2]
        levels = [{"ID": n, "Stars": stars[n % 7], "Score": 32 * stars[n % 7], "ScoreMax": 100}
                  for n in range(1, levels_won + 1)]
        self.until(control="PanelLoading.OnClickGuest")
        self.do("record", set={
            "Tutorial": {"StartStage": TUTORIAL_DONE},
            "UserName": "Birdie",
            "UserAvatar": "fox",
            "Levels": [{"ID": 0}, *levels],
            "Currencies": {"Coins": coins, "Energy": energy, "EnergyMax": 15, "EnergyTimeUsed": CLOCK},
            "PowerUps": [{"id": id, "count": count} for id, count in enumerate([3, 2, 0, 1], 1)],
            "Achievement": [{"ID": "HitsBall", "value": 64, "state": 0}, {"ID": "OutOfBounds", "value": 2, "state": 0}],
        })
        self.tap("PanelLoading.OnClickGuest")
        self.until(scene=HOME_SCENE)
        self.step(1.5)

    def open_level(self, number):
        self.do("level", number=number)
        self.until(control="WindowPlayLevel.OnPressPlay")
        self.step(0.6)

    def tee_off(self, number):
        self.open_level(number)
        self.tap("WindowPlayLevel.OnPressPlay")
        self.until(state="Aiming")
        self.step(3)

    def pointer(self, phase, x, y):
        self.do("pointer", phase=phase, x=x, y=y)

    def drag(self, start, end):
        self.pointer("down", *start)
        self.pointer("move", *((a + b) / 2 for a, b in zip(start, end)))
        self.pointer("move", *end)
        self.pointer("up", *end)

    def hold(self, control, seconds):
        place = next((each["x"], each["y"]) for each in self.do("look")["controls"] if each["id"] == control)
        self.pointer("down", *place)
        self.step(seconds)
        self.pointer("up", *place)

    def pulled(self, degrees, share):
        """Where a finger aims that many degrees right of straight up, a share of the screen's height from the ball."""
        x, y = self.level()["ballScreen"]
        length = share * self.size[1]
        return x - length * math.sin(math.radians(degrees)), y - length * math.cos(math.radians(degrees))

    def let_go(self):
        """Ends an aim without a shot."""
        for phase in ("move", "up"):
            self.pointer(phase, *self.level()["ballScreen"])

    def hole_out(self):
        """Plays a battle course with the shots recorded for the bot."""
        course = json.loads((ROOT / f"assets/courses/battle/{self.level()['number']}.json").read_text())
        while (level := self.level())["state"] != "InHole":
            if level["state"] == "Aiming":
                self.do("shoot", **choose_shot(course["botData"], level["ball"], level["hole"]))
            self.step(0.5)

    def replay(self, number):
        for command in replay_of(number):
            self.do(**command)


def replay_of(number):
    return [json.loads(line) for line in (ROOT / f"tests/replays/{number}.jsonl").read_text().splitlines()]


def choose_shot(recorded, ball, hole):
    distance = math.dist(ball, hole)
    if distance <= recorded["RadiusNearHole"]:
        return {"yaw": math.degrees(math.atan2(hole[0] - ball[0], hole[2] - ball[2])), "power": PUTT_POWER}
    move = min(recorded["MovesList"], key=lambda each: math.dist([each["Position"].get(a, 0) for a in "xyz"], ball))
    return {"yaw": move["Angle"] + 180, "power": move["Power"]}
