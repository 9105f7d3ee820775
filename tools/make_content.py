#!/usr/bin/env python3
"""Makes the sample content the app ships: pictures drawn from a word list, words spoken by espeak-ng,
interface sounds as generated tones, the content-library bundles, game bundles, lesson sets and the library
index. Output is reproducible; run it from the repository root: tools/make_content.py [content-dir]."""
import hashlib
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import wave
import zlib

OUT = sys.argv[1] if len(sys.argv) > 1 else "content"
BUNDLES = os.path.join(OUT, "uploads", "kibo-test", "Android")
APP = os.path.join(OUT, "app")
RATE = 22050

# key, English, Vietnamese, shape, colour (RGB)
WORDS = [
    ("apple", "apple", "quả táo", "circle", (220, 40, 40)),
    ("banana", "banana", "quả chuối", "crescent", (245, 210, 40)),
    ("orange", "orange", "quả cam", "circle", (250, 140, 20)),
    ("grape", "grape", "quả nho", "dots", (120, 50, 160)),
    ("cat", "cat", "con mèo", "triangle", (150, 110, 80)),
    ("dog", "dog", "con chó", "square", (180, 130, 70)),
    ("fish", "fish", "con cá", "diamond", (40, 120, 220)),
    ("bird", "bird", "con chim", "triangle", (60, 180, 220)),
    ("car", "car", "ô tô", "square", (200, 30, 90)),
    ("ball", "ball", "quả bóng", "circle", (40, 160, 80)),
    ("star", "star", "ngôi sao", "star", (250, 200, 0)),
    ("flower", "flower", "bông hoa", "dots", (240, 90, 170)),
    ("tree", "tree", "cái cây", "triangle", (30, 130, 50)),
    ("sun", "sun", "mặt trời", "star", (255, 170, 0)),
    ("house", "house", "ngôi nhà", "house", (170, 80, 50)),
    ("boat", "boat", "con thuyền", "crescent", (90, 90, 200)),
    ("cow", "cow", "con bò", "square", (120, 120, 120)),
    ("duck", "duck", "con vịt", "diamond", (240, 200, 60)),
]
LIBRARY_BLOCKS = {"lib-fruits": ["apple", "banana", "orange", "grape"],
                  "lib-animals": ["cat", "dog", "fish", "bird", "cow", "duck"],
                  "lib-things": ["car", "ball", "star", "flower", "tree", "sun", "house", "boat"]}
# The sounds animals of the library make (their objectSound), spoken.
ANIMAL_SOUNDS = {"cat": "meow meow", "dog": "woof woof", "bird": "tweet tweet", "cow": "moo", "duck": "quack quack"}


# ---------------------------------------------------------------------------------------------------------
# Pictures

def png_bytes(w, h, pixels):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(pixels[y * w * 4:(y + 1) * w * 4])

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def inside(shape, x, y):
    """Whether the point (x, y in -1..1, y up) lies in the shape."""
    r = math.hypot(x, y)
    if shape == "circle":
        return r < 0.8
    if shape == "square":
        return abs(x) < 0.65 and abs(y) < 0.65
    if shape == "diamond":
        return abs(x) + abs(y) < 0.85
    if shape == "triangle":
        return y > -0.65 and abs(x) < (0.75 - y) * 0.55 and y < 0.8
    if shape == "crescent":
        return r < 0.8 and math.hypot(x - 0.35, y - 0.25) > 0.6
    if shape == "dots":
        return any(math.hypot(x - cx, y - cy) < 0.3 for cx, cy in
                   [(0, 0.45), (-0.4, -0.05), (0.4, -0.05), (0, -0.5)])
    if shape == "star":
        a = math.atan2(y, x)
        return r < 0.45 + 0.35 * abs(math.cos(2.5 * a))
    if shape == "house":
        return (abs(x) < 0.55 and -0.7 < y < 0.1) or (y >= 0.1 and abs(x) < (0.8 - y) * 0.9)
    if shape == "rect":
        return True
    if shape == "ring":
        return 0.62 < r < 0.86
    if shape == "cloud":
        return any(math.hypot(x - cx, y - cy) < cr for cx, cy, cr in
                   [(-0.45, -0.15, 0.38), (0.05, 0.1, 0.5), (0.5, -0.15, 0.35)]) and y > -0.45
    return False


def picture(shape, colour, size=128, background=(255, 255, 255, 0), border=None):
    px = bytearray()
    for j in range(size):
        for i in range(size):
            x = (i + 0.5) / size * 2 - 1
            y = 1 - (j + 0.5) / size * 2
            if border and (i < border[1] or j < border[1] or i >= size - border[1] or j >= size - border[1]):
                px.extend(border[0])
            elif inside(shape, x, y):
                px.extend((*colour, 255))
            else:
                px.extend(background)
    return png_bytes(size, size, px)


# ---------------------------------------------------------------------------------------------------------
# Sounds

def tone_wav(notes, volume=0.4):
    """notes: list of (frequency Hz or 0 for silence, seconds)."""
    frames = bytearray()
    for freq, secs in notes:
        n = int(RATE * secs)
        for k in range(n):
            env = min(1.0, k / 200.0, (n - k) / 400.0)
            v = math.sin(2 * math.pi * freq * k / RATE) * volume * env if freq else 0.0
            frames.extend(struct.pack("<h", int(v * 32767)))
    return wav_bytes(bytes(frames))


def wav_bytes(frames, rate=RATE):
    import io
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)
    return buf.getvalue()


def streamed_wav(data):
    """espeak-ng streams its WAV to stdout with a placeholder length in the header (hours of sound); rewrite it
    with the length of the samples it holds."""
    at = data.find(b"data")
    if data[:4] != b"RIFF" or at < 0:
        return data
    rate = struct.unpack("<I", data[24:28])[0]
    frames = data[at + 8:]
    return wav_bytes(frames[:len(frames) // 2 * 2], rate)


def spoken_wav(text, voice):
    """The text spoken by espeak-ng; a short tone when espeak-ng is missing."""
    try:
        out = subprocess.run(["espeak-ng", "-v", voice, "-s", "140", "--stdout", text], check=True,
                             capture_output=True).stdout
        return streamed_wav(out)
    except (OSError, subprocess.CalledProcessError):
        return tone_wav([(440, 0.3), (550, 0.3)])


def wav_length(data):
    import io
    with wave.open(io.BytesIO(data), "rb") as w:
        return w.getnframes() / float(w.getframerate())


# ---------------------------------------------------------------------------------------------------------
# Bundles

class Bundle:
    def __init__(self, name):
        self.name = name
        self.dir = os.path.join(BUNDLES, name)
        self.assets = []
        self.videos = []
        if os.path.isdir(self.dir):
            shutil.rmtree(self.dir)
        os.makedirs(self.dir)

    def _write(self, path, data):
        full = os.path.join(self.dir, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
        return {"path": path, "size": len(data), "md5": hashlib.md5(data).hexdigest()}

    def json(self, name, value):
        data = (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8")
        self.assets.append({"name": name, "type": "json", **self._write("data/%s.json" % name, data)})

    def image(self, name, data, ppu=100):
        self.assets.append({"name": name, "type": "image", **self._write("pictures/%s.png" % name, data),
                            "pixelsPerUnit": ppu})

    def audio(self, name, data):
        self.assets.append({"name": name, "type": "audio", **self._write("sounds/%s.wav" % name, data),
                            "length": round(wav_length(data), 4)})

    def video(self, link, ready_after=0.5, duration=4.0):
        self.videos.append({"link": link, "readyAfter": ready_after, "duration": duration})

    def close(self):
        manifest = {"name": self.name, "version": "sample-1", "assets": self.assets}
        if self.videos:
            manifest["videos"] = self.videos
        with open(os.path.join(self.dir, "manifest.json"), "w", encoding="utf-8") as f:
            json.dump(manifest, f, ensure_ascii=False, indent=1)
            f.write("\n")


def word_assets(bundle, key):
    """Adds a word's picture and its two spoken forms to a bundle; returns their asset names."""
    _, eng, vi, shape, colour = next(w for w in WORDS if w[0] == key)
    bundle.image(key, picture(shape, colour), ppu=64)
    bundle.audio(key + "_vl", spoken_wav(vi, "vi"))
    bundle.audio(key + "_eng", spoken_wav(eng, "en"))
    return key, key + "_vl", key + "_eng"


def library_bundles():
    blocks = []
    for name, keys in LIBRARY_BLOCKS.items():
        b = Bundle(name)
        items = []
        for key in keys:
            _, eng, vi, _, _ = next(w for w in WORDS if w[0] == key)
            image, vl, en = word_assets(b, key)
            sound = ""
            if key in ANIMAL_SOUNDS:
                sound = key + "_sound"
                b.audio(sound, spoken_wav(ANIMAL_SOUNDS[key], "en"))
            items.append({"keyName": key, "VIName": vi, "EngName": eng, "IndoName": eng,
                          "wordSoundVI": vl, "wordSoundEng": en, "objectSound": sound, "image": image,
                          "listSoundByOrder": [], "templateObjects": []})
        b.json("DataLibrary", {"items": items})
        b.close()
        blocks.append({"name": name, "bundleName": name, "items": keys})
    return blocks


def videos(bundle, code, lang):
    base = "https://video.example/%s-%s-" % (code.lower(), lang)
    links = {}
    for kind, length in (("intro", 3.0), ("tut", 5.0), ("end", 2.5)):
        bundle.video(base + kind, 0.5, length)
        links[kind] = base + kind
    suffix = "Vi" if lang == "vi" else "Eng"
    return {"introVid" + suffix: links["intro"], "tutVid" + suffix: links["tut"], "endVid" + suffix: links["end"]}


GAMES = {}


def game(code):
    def register(fn):
        GAMES[code] = fn
        return fn
    return register


def data_game(code, params, levels):
    """A DataGame: the template's name and parameters and the level sets (which the template builder also
    receives, so the controller holds them)."""
    return {"template": code, "templateParams": params, "ViLevel": levels["vi"], "EngLevel": levels["eng"]}


def card_template_assets(b):
    b.image("card-back", picture("rect", (70, 110, 200), border=((255, 255, 255, 255), 6)))
    b.image("card-face", picture("rect", (250, 250, 245), border=((70, 110, 200, 255), 6)))
    b.audio("chiaBai", tone_wav([(660, 0.08)]))
    b.audio("MoBai", tone_wav([(520, 0.1), (780, 0.15)]))
    b.audio("UpBai", tone_wav([(780, 0.1), (520, 0.15)]))
    return {"cardBack": "card-back", "cardFace": "card-face", "chiaBai": "chiaBai", "MoBai": "MoBai",
            "UpBai": "UpBai"}


@game("A1")
def game_a1(b):
    params = card_template_assets(b)
    levels = {}
    for lang in ("vi", "eng"):
        recs = []
        for amount, cards, key in ((6, 2, "apple"), (12, 3, "cat"), (20, 4, "star")):
            recs.append({**videos(b, "a1", lang), "amount": amount, "amountCard": cards, "cardName": key})
        levels[lang] = {"num": recs}
    return data_game("A1", params, levels)


@game("A1Z")
def game_a1z(b):
    params = card_template_assets(b)
    levels = {}
    for lang in ("vi", "eng"):
        recs = []
        for n, (amount, cards, key) in enumerate(((6, 2, "fish"), (7, 3, "ball"), (12, 4, "flower"))):
            if lang == "vi":
                word_assets(b, key)
            recs.append({**videos(b, "a1z", lang), "level": n + 1, "amount": amount, "amountCard": cards,
                         "pic": key, "sound": key + ("_vl" if lang == "vi" else "_eng")})
        levels[lang] = {"num": recs}
    return data_game("A1Z", params, levels)


@game("INTRO_GAME")
def game_intro(b):
    backgrounds = []
    for n, colour in enumerate(((255, 236, 200), (210, 240, 255), (225, 250, 215))):
        name = "intro-bg-%d" % (n + 1)
        b.image(name, picture("rect", colour))
        backgrounds.append(name)
    b.image("intro-record", picture("circle", (230, 40, 40)))
    prompts = {"ClipPreRecordEng": [], "ClipPreRecordVi": []}
    for field, voice, texts in (("ClipPreRecordEng", "en", ["Now you say it", "Your turn, say the word"]),
                                ("ClipPreRecordVi", "vi", ["Bây giờ con nói theo nhé", "Đến lượt con rồi"])):
        for n, text in enumerate(texts):
            name = "prompt-%s-%d" % (voice, n + 1)
            b.audio(name, spoken_wav(text, voice))
            prompts[field].append(name)
    params = {"backgrounds": backgrounds, "recordIcon": "intro-record", **prompts}
    levels = {}
    for lang in ("vi", "eng"):
        levels[lang] = {"level": [{**videos(b, "intro", lang), "key": key} for key in ("apple", "cat", "sun")]}
    return data_game("INTRO_GAME", params, levels)


def appear_sounds(b, prefix):
    """Two short rising chimes a game picks its appear sound from."""
    names = []
    for n, notes in enumerate(([(700, 0.08), (940, 0.12)], [(620, 0.08), (880, 0.12)])):
        name = "%s-appear-%d" % (prefix, n + 1)
        b.audio(name, tone_wav(notes))
        names.append(name)
    return names


def backdrops(b, prefix, colours):
    names = []
    for n, colour in enumerate(colours):
        name = "%s-bg-%d" % (prefix, n + 1)
        b.image(name, picture("rect", colour))
        names.append(name)
    return names


def per_language(b, code, records):
    """The same records for both content languages, each with its language's videos."""
    return {lang: {"data": [{**videos(b, code, lang), **r} for r in records]} for lang in ("vi", "eng")}


@game("B70")
def game_b70(b):
    b.image("b70-cell", picture("rect", (250, 190, 70), border=((200, 120, 30, 255), 8)))
    b.image("b70-frame", picture("rect", (90, 70, 60)))
    params = {"cell": "b70-cell", "boardFrame": "b70-frame", "appearSounds": appear_sounds(b, "b70")}
    return data_game("B70", params, per_language(b, "b70", [{"genNum": n} for n in (4, 6, 9, 12)]))


@game("B59")
def game_b59(b):
    b.image("b59-tv", picture("rect", (60, 60, 70), border=((20, 20, 20, 255), 10)))
    params = {"backgrounds": backdrops(b, "b59", ((225, 240, 255), (255, 240, 220))), "tv": "b59-tv",
              "appearSounds": appear_sounds(b, "b59")}
    keys = ("apple", "ball", "star", "car")
    return data_game("B59", params, per_language(b, "b59", [{"imgNameKey": k} for k in keys]))


@game("B60")
def game_b60(b):
    b.image("b60-frame", picture("none", (0, 0, 0), border=((60, 110, 200, 255), 10)))
    b.image("b60-patch", picture("rect", (255, 255, 255)))
    params = {"backgrounds": backdrops(b, "b60", ((235, 250, 235), (250, 235, 245))), "frame": "b60-frame",
              "patch": "b60-patch", "appearSounds": appear_sounds(b, "b60")}
    keys = ("flower", "house", "sun")
    return data_game("B60", params, per_language(b, "b60", [{"imgKey": k} for k in keys]))


@game("B61")
def game_b61(b):
    b.image("b61-bush", picture("dots", (40, 140, 50)))
    b.audio("b61-rustle", tone_wav([(180, 0.1), (150, 0.1), (200, 0.1), (140, 0.15)], 0.3))
    params = {"backgrounds": backdrops(b, "b61", ((220, 245, 210), (245, 240, 200))), "bush": "b61-bush",
              "rustle": "b61-rustle"}
    trios = (("dog", "cat", "bird"), ("cat", "cow", "duck"), ("duck", "dog", "cow"))
    records = [{"answerNameKey": a, "wrongAnswer1": w1, "wrongAnswer2": w2} for a, w1, w2 in trios]
    return data_game("B61", params, per_language(b, "b61", records))


def game_bundles(only=None):
    for code, fn in GAMES.items():
        if only and code not in only:
            continue
        name = "g-" + ("intro" if code == "INTRO_GAME" else code.lower())
        b = Bundle(name)
        b.json("DataGame", fn(b))
        b.close()


# ---------------------------------------------------------------------------------------------------------
# What ships with the app

def app_files(blocks):
    os.makedirs(APP, exist_ok=True)
    with open(os.path.join(APP, "library-index.json"), "w", encoding="utf-8") as f:
        json.dump({"blocks": blocks}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    sounds = os.path.join(APP, "sounds")
    os.makedirs(sounds, exist_ok=True)
    tones = {"correct-1": [(660, 0.1), (880, 0.2)], "correct-2": [(700, 0.1), (990, 0.2)],
             "incorrect-1": [(300, 0.15), (220, 0.25)], "incorrect-2": [(260, 0.3)],
             "music-game": [(392, 0.4), (440, 0.4), (494, 0.4), (523, 0.8)] * 4,
             "music-menu": [(523, 0.4), (494, 0.4), (440, 0.4), (392, 0.8)] * 4,
             "splash": [(523, 0.15), (659, 0.15), (784, 0.3)]}
    for name, notes in tones.items():
        with open(os.path.join(sounds, name + ".wav"), "wb") as f:
            f.write(tone_wav(notes, 0.25 if name.startswith("music") else 0.4))
    voices = {"wrong-vi": ("vi", "Chưa đúng rồi, con thử lại nhé"), "wrong-eng": ("en", "Oops, try again"),
              "idle-vi": ("vi", "Con ơi, chơi tiếp nào"), "idle-eng": ("en", "Let's keep playing"),
              "cheer-vi": ("vi", "Giỏi quá"), "cheer-eng": ("en", "Well done")}
    for name, (voice, text) in voices.items():
        with open(os.path.join(sounds, name + ".wav"), "wb") as f:
            f.write(spoken_wav(text, voice))


def lesson_sets():
    lessons = os.path.join(APP, "lessons")
    os.makedirs(lessons, exist_ok=True)
    games = [("A1", 1), ("A1Z", 1), ("INTRO_GAME", 1), ("B59", 1), ("B60", 1), ("B61", 1), ("B70", 1),
             ("A1", 2), ("A1Z", 2), ("B59", 2), ("B60", 2), ("B61", 2), ("B70", 2), ("A1", 3), ("A1Z", 3),
             ("B59", 3), ("B60", 3), ("B61", 3), ("B70", 3)]
    # Lessons per age: enough at age 5 to fill eight map segments.
    counts = {3: 6, 4: 7, 5: 24, 6: 12}
    for age in (3, 4, 5, 6):
        for lang in ("vi", "eng"):
            entries = []
            for n in range(counts[age]):
                a, b = games[n % len(games)], games[(n + 1) % len(games)]
                entries.append({"name": "Lesson %d" % (n + 1), "banner": "",
                                "lessonList": [{"gameType": a[0], "level": a[1], "staticPos": False},
                                               {"gameType": b[0], "level": b[1], "staticPos": False}]})
            path = os.path.join(lessons, "age%d-%s.json" % (age, lang))
            with open(path, "w", encoding="utf-8") as f:
                json.dump({"name": "age%d-%s" % (age, lang), "label": "Age %d" % age, "img": "",
                           "lessonList": entries}, f, ensure_ascii=False, indent=1)
                f.write("\n")


def menu_pictures():
    """Pictures of the menu screens and the lesson map; the menu draws plain rectangles for any left out."""
    menu = os.path.join(APP, "menu")
    os.makedirs(menu, exist_ok=True)
    violet, pale = (178, 1, 222), (200, 170, 215)
    pictures = {
        "point-locked": ("circle", (170, 170, 170)), "point-open": ("circle", (255, 160, 40)),
        "point-chosen": ("ring", (255, 255, 255)), "star": ("star", (255, 215, 0)),
        "ship": ("crescent", (200, 60, 60)), "map-end": ("triangle", (60, 160, 60)),
        "planet-0": ("circle", (150, 110, 220)), "planet-1": ("diamond", (90, 200, 160)),
        "planet-2": ("star", (250, 130, 170)), "planet-3": ("dots", (110, 160, 240)),
        "btn-play": ("circle", (60, 180, 75)), "btn-album": ("square", (250, 140, 40)),
        "btn-back": ("diamond", (250, 140, 40)), "bar-pointer": ("triangle", violet),
        # Rewards, the sticker album, the first-run pickers and the popups.
        "reward-figure": ("dots", (90, 190, 200)), "sticker-default": ("star", (255, 190, 30)),
        "btn-close": ("ring", (230, 70, 70)), "panel": ("rect", (255, 250, 235)),
        "cloud": ("cloud", (255, 255, 255)), "age-pointer": ("triangle", violet),
        "btn-next": ("diamond", (60, 180, 75)), "boy": ("circle", (90, 150, 240)),
        "girl": ("circle", (240, 120, 170)), "mark": ("ring", (60, 180, 75)),
        "lang-eng": ("square", (60, 90, 200)), "lang-vi": ("star", (220, 40, 40)),
    }
    for name, shape in (("home", "house"), ("library", "square"), ("more", "diamond"), ("settings", "star"),
                        ("account", "circle"), ("profile", "dots")):
        pictures["bar-" + name] = (shape, pale)
        pictures["bar-%s-on" % name] = (shape, violet)
    for name, (shape, colour) in pictures.items():
        with open(os.path.join(menu, name + ".png"), "wb") as f:
            f.write(picture(shape, colour))


def library_categories():
    """The game library's categories (library/categories.json) with their tile pictures and term texts."""
    library = os.path.join(APP, "library")
    os.makedirs(library, exist_ok=True)
    # code, title term, Vietnamese title, random order, shape, colour
    games = [("A1", "Card memory", "Lật thẻ nhớ", False, "rect", (70, 110, 200)),
             ("A1Z", "Picture cards", "Thẻ hình", True, "dots", (90, 150, 240)),
             ("B59", "Circle the picture", "Khoanh tròn hình", False, "circle", (60, 180, 75)),
             ("B60", "Spot the picture", "Tìm hình", True, "ring", (240, 120, 170)),
             ("B61", "Who hides in the bush", "Ai trốn trong bụi cây", True, "triangle", (40, 140, 50)),
             ("B70", "Shape fit", "Ghép hình", False, "diamond", (250, 140, 40))]
    terms = {"Games": {"English": "Games", "Vietnamese": "Trò chơi"},
             "Lessons": {"English": "Lessons", "Vietnamese": "Bài học"},
             "Debug games": {"English": "Debug games", "Vietnamese": "Trò chơi thử"},
             "Say the word": {"English": "Say the word", "Vietnamese": "Nói theo"}}
    for age in (3, 4, 5, 6):
        terms["Age %d" % age] = {"English": "Age %d" % age, "Vietnamese": "%d tuổi" % age}
    entries = []
    for code, title, vi, random, shape, colour in games:
        banner = "banner-" + code.lower()
        with open(os.path.join(library, banner + ".png"), "wb") as f:
            f.write(picture(shape, colour))
        terms[title] = {"English": title, "Vietnamese": vi}
        entries.append({"name": "Library " + code, "game": {"type": code, "name": title, "bannerPic": banner},
                        "isPlayRandomly": random, "isNotShowInEngLang": False, "isNotShowInViLang": False})
    with open(os.path.join(library, "banner-intro.png"), "wb") as f:
        f.write(picture("star", (230, 40, 40)))
    for name, shape, colour in (("category-games", "star", (255, 190, 30)),
                                ("category-lessons", "house", (150, 110, 220)),
                                ("category-debug", "square", (120, 120, 120))):
        with open(os.path.join(library, name + ".png"), "wb") as f:
            f.write(picture(shape, colour))
    categories = [
        {"categoryName": "Games", "categoryImage": "category-games", "games": entries},
        {"categoryName": "Lessons", "categoryImage": "category-lessons", "isPlayedByCurriculum": True,
         "lessonInfoEng": ["age%d-eng" % a for a in (3, 4, 5, 6)],
         "LessonInfoVi": ["age%d-vi" % a for a in (3, 4, 5, 6)]},
        {"categoryName": "Debug games", "categoryImage": "category-debug", "isShowOnDebugMode": True,
         "games": [{"name": "Library INTRO_GAME",
                    "game": {"type": "INTRO_GAME", "name": "Say the word", "bannerPic": "banner-intro"}}]},
    ]
    with open(os.path.join(library, "categories.json"), "w", encoding="utf-8") as f:
        json.dump({"categories": categories, "terms": terms}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(BUNDLES, exist_ok=True)
    blocks = library_bundles()
    game_bundles()
    app_files(blocks)
    lesson_sets()
    menu_pictures()
    library_categories()
    print("content written to", OUT)
