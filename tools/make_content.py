#!/usr/bin/python3
"""Makes the sample content the app ships: the picture-word library (pictures from a colour emoji font, words
spoken by espeak-ng), the game bundles, the menu's pictures and icons (an icon font and Pillow drawings), the
skeleton figure's parts, interface tones, lesson sets and the library index.

Run it from the repository root:
    tools/make_content.py [content-dir]     regenerate (default content/)
    tools/make_content.py --check [dir]     exit 1 when the committed content differs from what it makes

Output is reproducible: the same script, fonts and espeak-ng give the same bytes. It needs Debian's
python3-pil, fonts-noto-color-emoji, fonts-material-design-icons-iconfont, fonts-dejavu-core and espeak-ng.

A game bundle is one function registered with @game(CODE): it adds its assets to the bundle it is given and
returns the DataGame record (see data_game)."""
import filecmp
import hashlib
import io
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

from PIL import Image, ImageDraw, ImageFont

RATE = 22050
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# Files of the content directory that people write; the script neither makes nor removes them.
HAND_WRITTEN = {"app/sample-config.json", "localization.json"}

# key, English, Vietnamese, picture: an emoji, or a function drawing the picture (numbers, colours, shapes and
# letters are drawn, e.g. lambda: text_picture("3", (220, 40, 40))).
WORDS = [
    ("apple", "apple", "quả táo", "\U0001F34E"),
    ("banana", "banana", "quả chuối", "\U0001F34C"),
    ("orange", "orange", "quả cam", "\U0001F34A"),
    ("grape", "grape", "quả nho", "\U0001F347"),
    ("cat", "cat", "con mèo", "\U0001F431"),
    ("dog", "dog", "con chó", "\U0001F436"),
    ("fish", "fish", "con cá", "\U0001F41F"),
    ("bird", "bird", "con chim", "\U0001F426"),
    ("car", "car", "ô tô", "\U0001F697"),
    ("ball", "ball", "quả bóng", "\u26BD"),
    ("star", "star", "ngôi sao", "\u2B50"),
    ("flower", "flower", "bông hoa", "\U0001F338"),
    ("tree", "tree", "cái cây", "\U0001F333"),
    ("sun", "sun", "mặt trời", "\u2600\uFE0F"),
    ("house", "house", "ngôi nhà", "\U0001F3E0"),
    ("boat", "boat", "con thuyền", "\u26F5"),
    ("cow", "cow", "con bò", "\U0001F42E"),
    ("duck", "duck", "con vịt", "\U0001F986"),
]
LIBRARY_BLOCKS = {"lib-fruits": ["apple", "banana", "orange", "grape"],
                  "lib-animals": ["cat", "dog", "fish", "bird", "cow", "duck"],
                  "lib-things": ["car", "ball", "star", "flower", "tree", "sun", "house", "boat"]}
# The number words of the library: keys "<n>_vl" (Vietnamese clip) and "<n>_eng" (English clip), one bundle per
# language, each clip named by the number's decimal text.
NUMBER_WORDS = range(0, 21)
NUMBER_BLOCKS = {"lib-numbers-vi": ("_vl", "vi", "wordSoundVI"), "lib-numbers-eng": ("_eng", "en", "wordSoundEng")}
# The sounds animals of the library make (their objectSound), spoken.
ANIMAL_SOUNDS = {"cat": "meow meow", "dog": "woof woof", "bird": "tweet tweet", "cow": "moo", "duck": "quack quack"}

# Icons of the icon font by code point.
ICONS = {"home": 0xE88A, "back": 0xE5C4, "play": 0xE037, "star": 0xE838, "album": 0xE411, "settings": 0xE8B8,
         "close": 0xE5CD, "lock": 0xE897, "library": 0xE02F, "more": 0xE5D3, "account": 0xE853, "profile": 0xE87C,
         "mic": 0xE029, "next": 0xE5E1}

CREDITS = """Sample content credits

Word pictures, the sticker, the map's ship, planets and end flag, the boy and girl and the flags: Noto Color
Emoji (Debian package fonts-noto-color-emoji), Copyright 2013-2017 Google Inc., SIL Open Font License 1.1
(/usr/share/doc/fonts-noto-color-emoji/copyright on Debian, https://openfontlicense.org).

Menu icons (home, back, play, star, album, settings, close, lock and the bar's icons): the icon font of the
Debian package fonts-material-design-icons-iconfont, Copyright 2014-2020 its authors, Apache License 2.0
(/usr/share/common-licenses/Apache-2.0 on Debian).

Drawn letters: DejaVu Sans (Debian package fonts-dejavu-core), free licence of the Bitstream Vera fonts with
the DejaVu changes in the public domain.

Spoken words: espeak-ng (Debian package espeak-ng), GPL 3 or later; the sounds it makes are not covered by
its licence. The figure, backgrounds, buttons and tones are made by tools/make_content.py.
"""


# ---------------------------------------------------------------------------------------------------------
# Pictures (Pillow)

_fonts = {}


def font(path, size):
    if (path, size) not in _fonts:
        _fonts[(path, size)] = ImageFont.truetype(path, size)
    return _fonts[(path, size)]


def png(image):
    buf = io.BytesIO()
    image.save(buf, "PNG", optimize=True)
    return buf.getvalue()


def fit(image, size, margin=0.04):
    """The picture trimmed to what it shows, scaled to fit a transparent square of `size` and centred."""
    image = image.crop(image.getbbox())
    room = size * (1 - 2 * margin)
    k = min(room / image.width, room / image.height)
    w, h = max(1, round(image.width * k)), max(1, round(image.height * k))
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(image.resize((w, h), Image.LANCZOS), ((size - w) // 2, (size - h) // 2))
    return out


def emoji(text, size=256, margin=0.04):
    """A colour emoji, trimmed and centred on a transparent square (the font's bitmaps are 136 x 128)."""
    canvas = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((20, 20), text, font=font(EMOJI_FONT, 109), embedded_color=True)
    if canvas.getbbox() is None:
        raise SystemExit("the emoji font has no picture for %r" % text)
    return fit(canvas, size, margin)


def glyph(path, text, colour, size):
    """A glyph of a font in one colour, trimmed and fitted on a transparent square."""
    canvas = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((size // 4, size // 4), text, font=font(path, size), fill=colour)
    if canvas.getbbox() is None:
        raise SystemExit("%s has no glyph for %r" % (path, text))
    return fit(canvas, size, 0)


def icon(name, colour, size):
    return glyph(ICON_FONT, chr(ICONS[name]), colour, size)


def text_picture(text, colour, size=256):
    """A letter or number drawn in a bold face, for words that are not objects."""
    return fit(glyph(TEXT_FONT, text, colour, size), size)


class Canvas:
    """A drawing at four times its size, scaled down when done so that edges are smooth. Coordinates are
    fractions of the width and height, from the upper left."""
    SCALE = 4

    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.image = Image.new("RGBA", (w * self.SCALE, h * self.SCALE), background)
        self.draw = ImageDraw.Draw(self.image)

    def box(self, x0, y0, x1, y1):
        k = self.SCALE
        return [round(x0 * self.w * k), round(y0 * self.h * k), round(x1 * self.w * k), round(y1 * self.h * k)]

    def gradient(self, top, bottom):
        """Fills the picture with a colour fading from `top` to `bottom`."""
        rows = self.image.height
        for row in range(rows):
            t = row / (rows - 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.draw.line([(0, row), (self.image.width, row)], fill=colour)

    def px(self, v):
        return round(v * self.SCALE)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=self.px(width))

    def rounded(self, x0, y0, x1, y1, radius, fill, outline=None, width=0):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), self.px(radius), fill=fill, outline=outline,
                                    width=self.px(width))

    def polygon(self, points, fill):
        k = self.SCALE
        self.draw.polygon([(round(x * self.w * k), round(y * self.h * k)) for x, y in points], fill=fill)

    def line(self, points, fill, width):
        k = self.SCALE
        self.draw.line([(round(x * self.w * k), round(y * self.h * k)) for x, y in points], fill=fill,
                       width=self.px(width), joint="curve")

    def paste(self, picture, cx, cy, size):
        """A picture fitted in a square of `size` pixels centred on (cx, cy)."""
        k = self.SCALE
        p = picture.resize((size * k, size * k), Image.LANCZOS)
        self.image.alpha_composite(p, (round(cx * self.w * k - size * k / 2), round(cy * self.h * k - size * k / 2)))

    def done(self):
        return self.image.resize((self.w, self.h), Image.LANCZOS)


def shade(colour, k):
    return tuple(max(0, min(255, round(c * k))) for c in colour[:3]) + tuple(colour[3:])


def disc(colour, size=256, picture=None, rim=(255, 255, 255)):
    """A round button: a disc with a rim, a lighter top and an optional picture in the middle."""
    c = Canvas(size, size)
    c.ellipse(0.02, 0.04, 0.98, 1.0, shade(colour, 0.7))
    c.ellipse(0.02, 0.02, 0.98, 0.96, rim)
    c.ellipse(0.07, 0.07, 0.93, 0.91, colour)
    c.ellipse(0.2, 0.12, 0.8, 0.4, shade(colour, 1.15))
    c.ellipse(0.12, 0.16, 0.88, 0.88, colour)
    image = c.done()
    if picture is not None:
        s = round(size * 0.5)
        image.alpha_composite(picture.resize((s, s), Image.LANCZOS), ((size - s) // 2, (size - s) // 2 - size // 50))
    return image


def locked(picture):
    """A round picture with a small lock low in it, below its number and inside the disc that covers it once
    the point opens."""
    size = picture.width
    image = picture.copy()
    s = round(size * 0.2)
    image.alpha_composite(icon("lock", (110, 110, 120), 128).resize((s, s), Image.LANCZOS),
                          (round(size * 0.5 - s / 2), round(size * 0.8 - s / 2)))
    return image


def pill(colour, w=340, h=170, picture=None, picture_at=0.15, picture_size=0.5):
    """A wide rounded button; its label is written over the middle, so a picture sits to its left."""
    c = Canvas(w, h)
    r = h * 0.45
    c.rounded(0.01, 0.06, 0.99, 0.99, r, shade(colour, 0.7))
    c.rounded(0.01, 0.01, 0.99, 0.93, r, (255, 255, 255))
    c.rounded(0.03, 0.06, 0.97, 0.88, r * 0.85, colour)
    c.rounded(0.08, 0.1, 0.92, 0.4, r * 0.4, shade(colour, 1.12))
    image = c.done()
    if picture is not None:
        s = round(h * picture_size)
        image.alpha_composite(picture.resize((s, s), Image.LANCZOS),
                              (round(w * picture_at - s / 2), round(h * 0.47 - s / 2)))
    return image


def card(fill, edge, size=256, pattern=None):
    c = Canvas(size, size)
    c.rounded(0.02, 0.02, 0.98, 0.98, size * 0.12, edge)
    c.rounded(0.07, 0.07, 0.93, 0.93, size * 0.09, fill)
    image = c.done()
    if pattern is not None:
        s = round(size * 0.45)
        image.alpha_composite(pattern.resize((s, s), Image.LANCZOS), ((size - s) // 2, (size - s) // 2))
    return image


def triangle(colour, size=128):
    c = Canvas(size, size)
    c.polygon([(0.5, 0.12), (0.92, 0.86), (0.08, 0.86)], colour)
    return c.done()


def ring(colour, size=256, width=0.12):
    c = Canvas(size, size)
    c.ellipse(0.02, 0.02, 0.98, 0.98, None, outline=colour, width=size * width)
    return c.done()


def scene(sky_top, sky_bottom, ground, w=256, h=256, hills=True):
    """A backdrop: a sky fading downwards, soft clouds and rolling ground."""
    c = Canvas(w, h)
    c.gradient(sky_top, sky_bottom)
    for x, y, s in ((0.2, 0.18, 0.16), (0.72, 0.12, 0.12)):
        for dx, dy, r in ((-0.6, 0.2, 0.55), (0, 0, 0.75), (0.6, 0.2, 0.55)):
            c.ellipse(x + (dx - r) * s, y + (dy - r) * s * 0.7, x + (dx + r) * s, y + (dy + r) * s * 0.7,
                      (252, 253, 255))
    if hills:
        c.ellipse(-0.4, 0.72, 0.7, 1.4, shade(ground, 0.9))
        c.ellipse(0.3, 0.68, 1.5, 1.5, ground)
    return c.done()


def cloud(size=256):
    c = Canvas(size, size)
    for cx, cy, r in ((0.28, 0.58, 0.2), (0.5, 0.45, 0.27), (0.73, 0.58, 0.19)):
        c.ellipse(cx - r, cy - r, cx + r, cy + r, (255, 255, 255))
    c.rounded(0.1, 0.55, 0.9, 0.78, size * 0.1, (255, 255, 255))
    return c.done()


def panel(w=320, h=180, fill=(255, 250, 235), edge=(240, 200, 120)):
    c = Canvas(w, h)
    c.rounded(0.01, 0.02, 0.99, 0.98, h * 0.14, edge)
    c.rounded(0.025, 0.05, 0.975, 0.95, h * 0.11, fill)
    return c.done()


def bush(size=256):
    c = Canvas(size, size)
    dark, mid, light = (30, 110, 45), (45, 145, 60), (80, 180, 80)
    for cx, cy, r, col in ((0.25, 0.62, 0.24, dark), (0.75, 0.62, 0.24, dark), (0.5, 0.5, 0.3, mid),
                           (0.3, 0.45, 0.2, mid), (0.7, 0.45, 0.2, mid), (0.5, 0.7, 0.26, mid),
                           (0.42, 0.36, 0.12, light), (0.62, 0.4, 0.1, light)):
        c.ellipse(cx - r, cy - r, cx + r, cy + r, col)
    return c.done()


def television(size=256):
    c = Canvas(size, size)
    c.line([(0.38, 0.04), (0.5, 0.16), (0.62, 0.04)], (60, 60, 70), size * 0.025)
    c.rounded(0.02, 0.14, 0.98, 0.98, size * 0.08, (70, 60, 80))
    c.rounded(0.08, 0.2, 0.92, 0.92, size * 0.05, (35, 35, 45))
    return c.done()


def road(w=950, h=320):
    """The path between the map's three points of a segment, joining the next segment's at the edges; the
    points sit at (-300, -110), (0, 100), (300, -80) from the centre of this picture (y up)."""
    c = Canvas(w, h)
    pts = [(-475, -95), (-300, -110), (0, 100), (300, -80), (475, -95)]
    curve = []
    # A smooth curve (Catmull-Rom) through the points, the ends continuing level.
    ext = [(pts[0][0] - 100, pts[0][1])] + pts + [(pts[-1][0] + 100, pts[-1][1])]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for s in range(24):
            t = s / 24
            curve.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t +
                                      (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t +
                                      (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t ** 3) for k in (0, 1)))
    curve.append(pts[-1])
    frac = [((x + w / 2) / w, (h / 2 - y) / h) for x, y in curve]
    c.line(frac, (255, 255, 255, 150), 30)
    # Dashes along the middle.
    for i in range(0, len(frac) - 3, 6):
        c.line(frac[i:i + 3], (255, 210, 90), 10)
    return c.done()


def counter(w=400, h=144):
    """The map's lesson counter: a pale pill with a star at its left; the count is written over the middle."""
    c = Canvas(w, h)
    c.rounded(0.01, 0.03, 0.99, 0.97, h * 0.46, (255, 250, 235), outline=(240, 200, 120), width=6)
    image = c.done()
    star = emoji("\u2B50", round(h * 0.62), 0)
    image.alpha_composite(star, (round(h * 0.2), round((h - star.height) / 2)))
    return image


# ---------------------------------------------------------------------------------------------------------
# The skeleton figure: one picture per bone, each the whole figure's size (transparent where the bone is not),
# posed by the skeleton stand-in (engine/anim/SkeletonFigure.h), whose joints these drawings follow: the arms
# turn about the shoulders at (0.27, 0.52) and (0.73, 0.52) of the picture, from its lower left.

FIGURE_SIZE = 512
FIGURE_BONES = ("legs", "arm-left", "arm-right", "body")


def figure_parts(body=(255, 170, 60), belly=(255, 230, 170)):
    parts = {}
    outline = shade(body, 0.6)
    legs = Canvas(FIGURE_SIZE, FIGURE_SIZE)
    for x in (0.36, 0.64):
        legs.rounded(x - 0.06, 0.72, x + 0.06, 0.92, 12, shade(body, 0.85), outline, 3)
        legs.ellipse(x - 0.1, 0.87, x + 0.1, 0.97, (90, 70, 160), shade((90, 70, 160), 0.6), 3)
    parts["legs"] = legs.done()
    for name, (sx, hand) in (("arm-left", (0.27, 0.12)), ("arm-right", (0.73, 0.88))):
        arm = Canvas(FIGURE_SIZE, FIGURE_SIZE)
        arm.line([(sx, 0.48), ((sx + hand) / 2, 0.58), (hand, 0.66)], outline, 68)
        arm.line([(sx, 0.48), ((sx + hand) / 2, 0.58), (hand, 0.66)], body, 56)
        arm.ellipse(hand - 0.065, 0.6, hand + 0.065, 0.73, (255, 255, 255), outline, 3)
        parts[name] = arm.done()
    b = Canvas(FIGURE_SIZE, FIGURE_SIZE)
    b.ellipse(0.2, 0.12, 0.8, 0.84, body, outline, 4)
    b.ellipse(0.3, 0.45, 0.7, 0.8, belly)
    for x in (0.39, 0.61):  # eyes, their shine
        b.ellipse(x - 0.065, 0.26, x + 0.065, 0.42, (255, 255, 255), outline, 3)
        b.ellipse(x - 0.035, 0.3, x + 0.035, 0.4, (40, 30, 50))
        b.ellipse(x - 0.005, 0.31, x + 0.02, 0.335, (255, 255, 255))
    for x in (0.28, 0.72):  # cheeks
        b.ellipse(x - 0.045, 0.42, x + 0.045, 0.47, (255, 120, 120, 150))
    b.draw.arc(b.box(0.41, 0.38, 0.59, 0.5), 20, 160, fill=(120, 40, 40), width=b.px(5))
    b.polygon([(0.44, 0.14), (0.5, 0.03), (0.56, 0.14)], (255, 90, 120))  # a tuft
    parts["body"] = b.done()
    return parts


def figure_still(parts, size=256):
    """The figure at rest, for places that show a still picture."""
    image = Image.new("RGBA", (FIGURE_SIZE, FIGURE_SIZE), (0, 0, 0, 0))
    for bone in FIGURE_BONES:
        image.alpha_composite(parts[bone])
    return fit(image, size)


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


_spoken = {}


def spoken_wav(text, voice):
    """The text spoken by espeak-ng."""
    if (text, voice) not in _spoken:
        try:
            out = subprocess.run(["espeak-ng", "-v", voice, "-s", "140", "--stdout", text], check=True,
                                 capture_output=True).stdout
        except (OSError, subprocess.CalledProcessError) as e:
            raise SystemExit("espeak-ng could not speak %r: %s" % (text, e))
        _spoken[(text, voice)] = streamed_wav(out)
    return _spoken[(text, voice)]


def wav_length(data):
    with wave.open(io.BytesIO(data), "rb") as w:
        return w.getnframes() / float(w.getframerate())


# ---------------------------------------------------------------------------------------------------------
# Bundles

OUT = BUNDLES = APP = None


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def json_bytes(value):
    return (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8")


class Bundle:
    def __init__(self, name):
        self.name = name
        self.dir = os.path.join(BUNDLES, name)
        self.assets = []
        self.videos = []

    def _write(self, path, data):
        write_file(os.path.join(self.dir, path), data)
        return {"path": path, "size": len(data), "md5": hashlib.md5(data).hexdigest()}

    def json(self, name, value):
        self.assets.append({"name": name, "type": "json", **self._write("data/%s.json" % name, json_bytes(value))})

    def image(self, name, picture, units=1.28):
        """A picture (a Pillow image) that is `units` world units wide."""
        self.assets.append({"name": name, "type": "image", **self._write("pictures/%s.png" % name, png(picture)),
                            "pixelsPerUnit": round(picture.width / units, 4)})

    def audio(self, name, data):
        self.assets.append({"name": name, "type": "audio", **self._write("sounds/%s.wav" % name, data),
                            "length": round(wav_length(data), 4)})

    def video(self, link, ready_after=0.5, duration=4.0, path=None):
        entry = {"link": link, "readyAfter": ready_after, "duration": round(duration, 4)}
        if any(v["link"] == link for v in self.videos):
            return
        if path:
            entry["path"] = path
        self.videos.append(entry)

    def close(self):
        manifest = {"name": self.name, "version": "sample-1", "assets": self.assets}
        if self.videos:
            manifest["videos"] = self.videos
        write_file(os.path.join(self.dir, "manifest.json"), json_bytes(manifest))


def word(key):
    return next(w for w in WORDS if w[0] == key)


def word_picture(key):
    picture = word(key)[3]
    return picture() if callable(picture) else emoji(picture)


def word_assets(bundle, key):
    """Adds a word's picture and its two spoken forms to a bundle; returns their asset names."""
    _, eng, vi, _ = word(key)
    bundle.image(key, word_picture(key), units=2.0)
    bundle.audio(key + "_vl", spoken_wav(vi, "vi"))
    bundle.audio(key + "_eng", spoken_wav(eng, "en"))
    return key, key + "_vl", key + "_eng"


def library_bundles():
    blocks = []
    for name, keys in LIBRARY_BLOCKS.items():
        b = Bundle(name)
        items = []
        for key in keys:
            _, eng, vi, _ = word(key)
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


def number_word_bundles():
    blocks = []
    for name, (suffix, voice, field) in NUMBER_BLOCKS.items():
        b = Bundle(name)
        items = []
        for n in NUMBER_WORDS:
            text = str(n)
            b.audio(text, spoken_wav(text, voice))
            items.append({"keyName": text + suffix, "VIName": text, "EngName": text, "IndoName": text,
                          field: text, "image": "", "listSoundByOrder": [], "templateObjects": []})
        b.json("DataLibrary", {"items": items})
        b.close()
        blocks.append({"name": name, "bundleName": name, "items": [i["keyName"] for i in items]})
    return blocks


# The comparison signs as library words: keys "<sign>_vl" and "<sign>_eng", one bundle per language.
SIGN_WORDS = (("<", "less", "bé hơn", "less than"), ("=", "equal", "bằng", "equals"),
              (">", "greater", "lớn hơn", "greater than"))


def sign_word_bundles():
    blocks = []
    for name, (suffix, voice, field) in (("lib-signs-vi", NUMBER_BLOCKS["lib-numbers-vi"]),
                                         ("lib-signs-eng", NUMBER_BLOCKS["lib-numbers-eng"])):
        b = Bundle(name)
        items = []
        for sign, clip, vi, eng in SIGN_WORDS:
            b.audio("sign-" + clip, spoken_wav(vi if voice == "vi" else eng, voice))
            items.append({"keyName": sign + suffix, "VIName": vi, "EngName": eng, "IndoName": eng,
                          field: "sign-" + clip, "image": "", "listSoundByOrder": [], "templateObjects": []})
        b.json("DataLibrary", {"items": items})
        b.close()
        blocks.append({"name": name, "bundleName": name, "items": [i["keyName"] for i in items]})
    return blocks


def videos(bundle, code, lang):
    base = "https://video.example/%s-%s-" % (code.lower(), lang)
    links = {}
    for kind in ("intro", "tut", "end"):
        path, length = teacher_clip(bundle, code, lang, kind)
        bundle.video(base + kind, 0.5, length, path)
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
    b.image("card-back", card((70, 110, 200), (255, 255, 255), pattern=icon("star", (255, 215, 80), 128)))
    b.image("card-face", card((255, 253, 245), (70, 110, 200)))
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


@game("A6")
def game_a6(b):
    params = card_template_assets(b)
    pictures = (("apple",), ("cat", "dog"), ("sun", "star", "flower"), ("fish", "bird", "duck", "cow"))
    return data_game("A6", params, per_language(b, "a6", [{"cardName": list(keys)} for keys in pictures]))


@game("A6Z")
def game_a6z(b):
    params = card_template_assets(b)
    pictures = (("banana", "grape"), ("car", "ball", "boat"), ("tree", "house", "orange", "sun"))
    for keys in pictures:
        for key in keys:
            word_assets(b, key)
    levels = {}
    for lang, suffix in (("vi", "_vl"), ("eng", "_eng")):
        levels[lang] = {"data": [{**videos(b, "a6z", lang), "level": n + 1, "cards": list(keys),
                                  "clips": [k + suffix for k in keys]} for n, keys in enumerate(pictures)]}
    return data_game("A6Z", params, levels)


@game("INTRO_GAME")
def game_intro(b):
    backgrounds = []
    for n, (top, bottom, ground) in enumerate((((255, 226, 180), (255, 246, 225), (150, 210, 110)),
                                              ((150, 210, 255), (220, 242, 255), (120, 200, 120)),
                                              ((200, 235, 210), (240, 252, 235), (110, 190, 140)))):
        name = "intro-bg-%d" % (n + 1)
        b.image(name, scene(top, bottom, ground))
        backgrounds.append(name)
    b.image("intro-record", disc((230, 50, 50), picture=icon("mic", (255, 255, 255), 128)))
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


def backdrops(b, prefix, skies):
    """Backdrops of a game: (sky top, sky bottom, ground) colours each."""
    names = []
    for n, (top, bottom, ground) in enumerate(skies):
        name = "%s-bg-%d" % (prefix, n + 1)
        b.image(name, scene(top, bottom, ground))
        names.append(name)
    return names


def per_language(b, code, records):
    """The same records for both content languages, each with its language's videos."""
    return {lang: {"data": [{**videos(b, code, lang), **r} for r in records]} for lang in ("vi", "eng")}


@game("A9")
def game_a9(b):
    b.image("a9-board", panel(256, 256, (255, 252, 240), (230, 200, 150)), units=5.2)
    b.image("a9-dot", disc((90, 90, 110), 128, rim=(255, 255, 255)), units=0.55)
    b.audio("a9-touch", tone_wav([(880, 0.06)]))
    b.audio("a9-untouch", tone_wav([(660, 0.06)]))
    params = {"background": backdrops(b, "a9", (((200, 230, 255), (240, 248, 255), (160, 210, 140)),))[0],
              "board": "a9-board", "dot": "a9-dot", "clipTouch": "a9-touch", "clipUnTouch": "a9-untouch"}
    return data_game("A9", params, per_language(b, "a9", [{"index": n} for n in (3, 4, 5)]))


@game("B70")
def game_b70(b):
    b.image("b70-cell", card((255, 205, 90), (215, 135, 35)))
    frame = Canvas(256, 256)
    frame.rounded(0, 0, 1, 1, 20, (110, 85, 70))
    b.image("b70-frame", frame.done())
    params = {"cell": "b70-cell", "boardFrame": "b70-frame", "appearSounds": appear_sounds(b, "b70")}
    return data_game("B70", params, per_language(b, "b70", [{"genNum": n} for n in (4, 6, 9, 12)]))


# B11's animals: name, emoji, whether it chews ("nhai") or only has "action".
B11_ANIMALS = (("cat", "\U0001F408", True), ("dog", "\U0001F415", True), ("cow", "\U0001F404", False),
               ("duck", "\U0001F986", True))


@game("B11")
def game_b11(b):
    size = 2.6
    animals = []
    for name, face, chews in B11_ANIMALS:
        # The skeleton stand-in draws its frames from the content directory.
        picture = emoji(face).transpose(Image.FLIP_LEFT_RIGHT)
        squashed = Image.new("RGBA", picture.size, (0, 0, 0, 0))
        low = picture.resize((picture.width, round(picture.height * 0.9)), Image.LANCZOS)
        squashed.alpha_composite(low, (0, picture.height - low.height))
        frames = []
        for frame, image in (("", picture), ("-chew", squashed)):
            path = "app/b11/%s%s.png" % (name, frame)
            write_file(os.path.join(APP, "b11", "%s%s.png" % (name, frame)), png(image))
            frames.append(path)
        animals.append({"name": name, "idle": frames[:1], "nhai" if chews else "action": frames, "size": size})
    bubble = Canvas(256, 228)
    bubble.rounded(0.02, 0.02, 0.98, 0.98, 40, (255, 255, 255), outline=(150, 150, 170), width=6)
    b.image("b11-bubble", bubble.done())
    b.image("b11-ground", pill((120, 190, 90), w=360, h=90))
    b.image("b11-bg", scene((180, 225, 255), (235, 248, 255), (150, 210, 120)))
    params = {"animals": animals, "bubble": "b11-bubble", "ground": "b11-ground", "background": "b11-bg",
              "audios": appear_sounds(b, "b11")}
    records = [{"leftAnimal": "cat", "rightAnimal": "dog", "leftAnswer": "apple", "rightAnswer": "banana"},
               {"leftAnimal": "cow", "rightAnimal": "duck", "leftAnswer": "grape", "rightAnswer": "orange"},
               {"leftAnimal": "dog", "rightAnimal": "dog", "leftAnswer": "orange", "rightAnswer": "apple"}]
    return data_game("B11", params, per_language(b, "b11", records))


@game("B59")
def game_b59(b):
    b.image("b59-tv", television())
    params = {"backgrounds": backdrops(b, "b59", (((170, 215, 255), (230, 245, 255), (140, 205, 120)),
                                                  ((255, 215, 170), (255, 244, 225), (165, 205, 110)))),
              "tv": "b59-tv", "appearSounds": appear_sounds(b, "b59")}
    keys = ("apple", "ball", "star", "car")
    return data_game("B59", params, per_language(b, "b59", [{"imgNameKey": k} for k in keys]))


@game("B60")
def game_b60(b):
    frame = Canvas(256, 256)
    frame.rounded(0.01, 0.01, 0.99, 0.99, 18, None, outline=(60, 110, 200), width=20)
    b.image("b60-frame", frame.done())
    b.image("b60-patch", Image.new("RGBA", (64, 64), (255, 255, 255, 255)), units=1.28)
    params = {"backgrounds": backdrops(b, "b60", (((200, 240, 205), (240, 252, 240), (120, 195, 120)),
                                                  ((250, 215, 235), (253, 240, 248), (150, 200, 130)))),
              "frame": "b60-frame", "patch": "b60-patch", "appearSounds": appear_sounds(b, "b60")}
    keys = ("flower", "house", "sun")
    return data_game("B60", params, per_language(b, "b60", [{"imgKey": k} for k in keys]))


@game("B61")
def game_b61(b):
    b.image("b61-bush", bush())
    b.audio("b61-rustle", tone_wav([(180, 0.1), (150, 0.1), (200, 0.1), (140, 0.15)], 0.3))
    params = {"backgrounds": backdrops(b, "b61", (((185, 230, 250), (230, 248, 235), (110, 185, 90)),
                                                  ((250, 230, 180), (250, 245, 215), (150, 180, 80)))),
              "bush": "b61-bush", "rustle": "b61-rustle"}
    trios = (("dog", "cat", "bird"), ("cat", "cow", "duck"), ("duck", "dog", "cow"))
    records = [{"answerNameKey": a, "wrongAnswer1": w1, "wrongAnswer2": w2} for a, w1, w2 in trios]
    return data_game("B61", params, per_language(b, "b61", records))


def circle_points(cx, cy, rx, ry=None, steps=20, start=0.0, end=360.0):
    ry = rx if ry is None else ry
    n = steps if end - start >= 360 else steps + 1
    span = (end - start) / (steps if end - start >= 360 else steps)
    return [(round(cx + rx * math.cos(math.radians(start + span * k)), 3),
             round(cy + ry * math.sin(math.radians(start + span * k)), 3)) for k in range(n)]


def figure_canvas(width, height, ppu):
    """A canvas of a figure `width` x `height` world units centred on its origin, and the mapping from a
    figure point (y up) to the canvas's fractions."""
    c = Canvas(round(width * ppu), round(height * ppu))
    return c, lambda pts: [(x / width + 0.5, 0.5 - y / height) for x, y in pts]


# B55's figures: name, size (world units), place, parts (name, English word, Vietnamese word, outline, colour,
# in front) and drawn-only shapes (outline, colour), in drawing order; parts come after the shapes they cover.
B55_WORDS = {"head": "đầu", "hair": "tóc", "tummy": "bụng", "hand": "bàn tay", "leg": "chân", "eye": "mắt",
             "ear": "tai", "nose": "mũi", "mouth": "miệng", "teeth": "răng", "tongue": "lưỡi"}
SKIN, SHIRT, TROUSERS, HAIR = (250, 205, 165), (70, 150, 230), (60, 70, 140), (120, 75, 40)


def b55_body():
    arms = [[(-0.7, 0.8), (-1.9, 0.1), (-1.75, -0.2), (-0.7, 0.35)],
            [(0.7, 0.8), (1.9, 0.1), (1.75, -0.2), (0.7, 0.35)]]
    drawn = [(arm, SHIRT) for arm in arms]
    parts = [("leg", [(-0.75, -0.9), (0.75, -0.9), (0.72, -3.1), (0.12, -3.1), (0.1, -1.5), (-0.1, -1.5),
                      (-0.12, -3.1), (-0.72, -3.1)], TROUSERS, False),
             ("tummy", [(-0.8, 0.95), (0.8, 0.95), (0.85, -1.0), (-0.85, -1.0)], SHIRT, True),
             ("hand", circle_points(-2.05, 0.0, 0.32), SKIN, False),
             ("hand", circle_points(2.05, 0.0, 0.32), SKIN, False),
             ("head", circle_points(0, 2.05, 0.95, steps=24), SKIN, False),
             ("hair", circle_points(0, 2.1, 1.02, 0.98, steps=12, start=0, end=180) +
              [(-0.75, 2.45), (0, 2.62), (0.75, 2.45)], HAIR, True)]
    face = [(circle_points(-0.33, 1.95, 0.09), (40, 40, 60)), (circle_points(0.33, 1.95, 0.09), (40, 40, 60)),
            (circle_points(0, 1.6, 0.35, 0.18, steps=10, start=180, end=360), (200, 70, 80))]
    return "Body", (5.0, 6.3), (0, -0.75), parts, drawn, face


def b55_face():
    drawn = [(circle_points(0, -0.4, 2.7, 3.0, steps=32), SKIN)]
    parts = [("hair", circle_points(0, 0.2, 2.85, 2.6, steps=14, start=0, end=180) +
              [(-2.2, 1.3), (-1.0, 1.8), (0, 1.55), (1.0, 1.8), (2.2, 1.3)], HAIR, True),
             ("ear", circle_points(-2.75, -0.4, 0.45, 0.7, steps=16), SKIN, False),
             ("ear", circle_points(2.75, -0.4, 0.45, 0.7, steps=16), SKIN, False),
             ("eye", circle_points(-1.0, 0.3, 0.5, 0.38, steps=16), (255, 255, 255), True),
             ("eye", circle_points(1.0, 0.3, 0.5, 0.38, steps=16), (255, 255, 255), True),
             ("nose", [(0, 0.15), (0.42, -1.0), (-0.42, -1.0)], (235, 160, 130), True),
             ("mouth", circle_points(0, -1.9, 1.15, 0.62, steps=24), (190, 50, 70), True),
             ("teeth", [(-0.85, -1.5), (0.85, -1.5), (0.75, -1.8), (-0.75, -1.8)], (255, 255, 255), True),
             ("tongue", circle_points(0, -2.15, 0.55, 0.28, steps=14), (240, 120, 140), True)]
    pupils = [(circle_points(-1.0, 0.3, 0.2), (50, 40, 40)), (circle_points(1.0, 0.3, 0.2), (50, 40, 40))]
    return "Face", (6.6, 6.9), (0, -0.6), parts, drawn, pupils


def b55_figure(b, figure):
    """A figure: its picture drawn from its outlines, its tree with each part's outline and highlight."""
    name, (w, h), place, parts, drawn, details = figure
    ppu = 80
    c, frac = figure_canvas(w, h, ppu)
    for outline, colour in drawn:
        c.polygon(frac(outline), colour)
    for _, outline, colour, _ in parts:
        c.polygon(frac(outline), colour)
    for outline, colour in details:
        c.polygon(frac(outline), colour)
    picture = "b55-%s" % name.lower()
    b.image(picture, c.done(), units=w)
    children = []
    for n, (part, outline, _, front) in enumerate(parts):
        xs, ys = [x for x, _ in outline], [y for _, y in outline]
        margin = 0.12
        x0, x1, y0, y1 = min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin
        gw, gh = x1 - x0, y1 - y0
        glow, gfrac = figure_canvas(gw, gh, ppu)
        local = [(x - (x0 + x1) / 2, y - (y0 + y1) / 2) for x, y in outline]
        glow.polygon(gfrac(local), (255, 240, 80, 140))
        glow.line(gfrac(local + local[:1]), (255, 200, 0, 255), 5)
        glow_name = "%s-glow-%d" % (picture, n + 1)
        b.image(glow_name, glow.done(), units=gw)
        children.append({
            "name": part, "position": [0, 0, -0.1 if front else 0],
            "components": [{"type": "polygon", "points": [list(p) for p in outline]},
                           {"type": "B55PartOnClick", "soundENG": part, "soundVL": B55_WORDS[part]}],
            "children": [{"name": "Highlight", "active": False, "position": [round((x0 + x1) / 2, 3),
                                                                             round((y0 + y1) / 2, 3)],
                          "components": [{"type": "sprite", "picture": glow_name, "size": [round(gw, 3),
                                                                                          round(gh, 3)],
                                          "order": 1}]}]})
    return {"name": name, "position": list(place),
            "components": [{"type": "sprite", "picture": picture, "size": [w, h]}, {"type": "B55Part"}],
            "children": children}


@game("B55")
def game_b55(b):
    words = {"wordsEng": [], "wordsVi": []}
    for eng, vi in B55_WORDS.items():
        for member, voice, text in (("wordsEng", "en", eng), ("wordsVi", "vi", vi)):
            clip = "b55-%s-%s" % (voice, eng)
            b.audio(clip, spoken_wav(text, voice))
            words[member].append({"word": text, "clip": clip})
    b.audio("b55-click", tone_wav([(1500, 0.03)], 0.3))
    b.image("b55-overlay", panel(300, 300, (255, 253, 245), (255, 215, 150)), units=9)
    params = {"backgrounds": backdrops(b, "b55", (((170, 215, 255), (230, 245, 255), (140, 205, 120)),
                                                  ((255, 220, 190), (255, 246, 230), (170, 210, 120)))),
              "overlay": "b55-overlay", "click": "b55-click", **words,
              "figures": [b55_figure(b, b55_body()), b55_figure(b, b55_face())]}
    levels = ((0, ["head", "hand", "tummy", "leg"]), (1, ["nose", "eye", "mouth"]), (1, ["ear", "teeth", "tongue"]),
              (0, ["hair", "leg"]))
    records = [{"level": n + 1, "Part": part, "PartNames": names, "PartNameVis": [B55_WORDS[k] for k in names]}
               for n, (part, names) in enumerate(levels)]
    return data_game("B55", params, per_language(b, "b55", records))


def shape_picture(kind, size=256):
    """A white shape (tinted by the game)."""
    c = Canvas(size, size)
    white = (255, 255, 255)
    if kind == "circle":
        c.ellipse(0.06, 0.06, 0.94, 0.94, white)
    elif kind == "square":
        c.rounded(0.08, 0.08, 0.92, 0.92, size * 0.08, white)
    elif kind == "triangle":
        c.polygon([(0.5, 0.06), (0.95, 0.9), (0.05, 0.9)], white)
    elif kind == "star":
        c.polygon([(0.5 + 0.46 * math.sin(math.radians(36 * k)) * (1 if k % 2 == 0 else 0.45),
                    0.54 - 0.46 * math.cos(math.radians(36 * k)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)],
                  white)
    elif kind == "heart":
        c.ellipse(0.06, 0.12, 0.54, 0.6, white)
        c.ellipse(0.46, 0.12, 0.94, 0.6, white)
        c.polygon([(0.09, 0.46), (0.91, 0.46), (0.5, 0.92)], white)
    elif kind == "hexagon":
        c.polygon([(0.5 + 0.45 * math.cos(math.radians(60 * k + 30)), 0.5 + 0.45 * math.sin(math.radians(60 * k + 30)))
                   for k in range(6)], white)
    return c.done()


# B56's colours: English name, Vietnamese name, RGBA (0 to 1).
B56_COLOURS = {"red": ("màu đỏ", (0.9, 0.15, 0.15, 1)), "blue": ("màu xanh dương", (0.15, 0.4, 0.9, 1)),
               "green": ("màu xanh lá", (0.2, 0.7, 0.25, 1)), "yellow": ("màu vàng", (1.0, 0.82, 0.1, 1)),
               "purple": ("màu tím", (0.6, 0.3, 0.8, 1)), "orange": ("màu cam", (1.0, 0.55, 0.1, 1)),
               "pink": ("màu hồng", (1.0, 0.5, 0.7, 1))}


@game("B56")
def game_b56(b):
    shapes = []
    for kind in ("circle", "square", "triangle", "star", "heart", "hexagon"):
        b.image("b56-" + kind, shape_picture(kind), units=2.0)
        shapes.append("b56-" + kind)
    b.image("b56-backdrop", Image.new("RGBA", (64, 64), (255, 255, 255, 255)), units=1.28)
    b.image("b56-masks", scene((190, 225, 255), (240, 248, 255), (150, 205, 130), 512, 288))
    b.audio("b56-start", tone_wav([(660, 0.06), (990, 0.1)]))
    b.audio("b56-end", tone_wav([(523, 0.1), (659, 0.1), (784, 0.1), (1047, 0.3)]))

    def colour(key):
        vi, rgba = B56_COLOURS[key]
        return {"nameVi": vi, "nameEng": key, "color": list(rgba)}
    records = []
    for right, others in (("red", ("blue", "green", "yellow", "purple")), ("blue", ("red", "yellow", "pink")),
                          ("yellow", ("orange", "green", "purple", "blue")), ("green", ("pink", "red", "purple"))):
        for voice, text in (("vi", B56_COLOURS[right][0]), ("en", right)):
            b.audio("b56-%s-%s" % (voice, right), spoken_wav(text, voice))
        records.append({"trueColor": colour(right), "trueClipVi": "b56-vi-" + right, "trueClipEng": "b56-en-" + right,
                        "falseColor": [colour(k) for k in others]})
    params = {"shapes": shapes, "backdrop": "b56-backdrop", "masks": "b56-masks", "start": "b56-start",
              "end": "b56-end"}
    levels = {lang: {"level": [{**videos(b, "b56", lang), **r} for r in records]} for lang in ("vi", "eng")}
    return data_game("B56", params, levels)
def digit_pictures(b, prefix, colour, units):
    names = []
    for d in range(10):
        name = "%s-%d" % (prefix, d)
        b.image(name, text_picture(str(d), colour), units=units)
        names.append(name)
    return names


def ice_floe(tint, size=256):
    c = Canvas(size, round(size * 0.76))
    c.ellipse(0.02, 0.08, 0.98, 0.98, shade(tint, 0.8))
    c.ellipse(0.02, 0.02, 0.98, 0.9, tint, outline=(255, 255, 255), width=6)
    c.ellipse(0.16, 0.12, 0.5, 0.3, (255, 255, 255))
    return c.done()


@game("D24")
def game_d24(b):
    b.image("d24-bg", scene((150, 205, 245), (60, 140, 210), (60, 140, 210), hills=False), units=18)
    ices = []
    for n, tint in enumerate(((225, 245, 255), (210, 235, 250), (235, 248, 252))):
        ices.append("d24-ice-%d" % (n + 1))
        b.image(ices[-1], ice_floe(tint), units=1.5)
    b.image("d24-board", panel(380, 240))
    b.audio("d24-water", tone_wav([(240, 0.06), (180, 0.1), (140, 0.12)], 0.3))
    b.audio("d24-jump", tone_wav([(500, 0.06), (750, 0.08)], 0.3))
    b.audio("d24-end", tone_wav([(523, 0.12), (659, 0.12), (784, 0.2)], 0.35))
    params = {"background": "d24-bg", "ices": ices, "instructor": "d24-board",
              "boardNumbers": digit_pictures(b, "d24-board", (220, 60, 50), 1.3),
              "floeNumbers": digit_pictures(b, "d24-floe", (40, 70, 160), 0.34),
              "water": "d24-water", "jump": "d24-jump", "end": "d24-end"}
    return data_game("D24", params, per_language(b, "d24", [{"number": n} for n in (3, 12, 7)]))


def number_tile(fill, edge, size=256):
    c = Canvas(size, size)
    c.rounded(0.03, 0.03, 0.97, 0.97, 36, fill, outline=edge, width=10)
    return c.done()


@game("D25")
def game_d25(b):
    b.image("d25-bg", scene((255, 236, 200), (255, 250, 235), (170, 215, 120)), units=18)
    b.image("d25-tile", number_tile((255, 255, 255), (150, 170, 210)))
    chain = []
    for n, (fill, edge) in enumerate((((255, 214, 102), (230, 160, 40)), ((140, 220, 150), (70, 170, 90)),
                                      ((140, 200, 250), (60, 130, 210)), ((250, 160, 190), (210, 90, 130)))):
        chain.append("d25-chain-%d" % (n + 1))
        b.image(chain[-1], number_tile(fill, edge))
    b.audio("d25-click", tone_wav([(880, 0.08)]))
    b.audio("d25-unclick", tone_wav([(440, 0.08)]))
    b.audio("d25-appear", tone_wav([(660, 0.05), (990, 0.06)], 0.3))
    params = {"background": "d25-bg", "tile": "d25-tile", "chainBackgrounds": chain, "click": "d25-click",
              "unclick": "d25-unclick", "appear": "d25-appear"}
    records = [{"nums": nums} for nums in ([1, 2, 3, 4], [5, 6, 7, 8], [10, 11, 12, 13])]
    return data_game("D25", params, per_language(b, "d25", records))
def c23_footprint(kind, colour):
    """A footprint pointing left (the game turns it the way the animal walks)."""
    c = Canvas(128, 84)
    if kind == "bird":
        for toe in ((0.12, 0.2), (0.06, 0.5), (0.12, 0.8)):
            c.line([(0.62, 0.5), toe], colour, 9)
        c.line([(0.62, 0.5), (0.92, 0.5)], colour, 9)
    elif kind == "paw":
        c.ellipse(0.45, 0.2, 0.9, 0.8, colour)
        for cx, cy in ((0.3, 0.12), (0.18, 0.38), (0.18, 0.62), (0.3, 0.88)):
            c.ellipse(cx - 0.09, cy - 0.12, cx + 0.09, cy + 0.12, colour)
    else:
        for cx in (0.3, 0.7):
            c.ellipse(cx - 0.12, 0.32, cx + 0.12, 0.68, colour)
    return c.done()


def c23_tile(fill, edge):
    """A stretch of path without a rim, so that tiles laid one after the other join into one band; a few
    pebbles give it grain."""
    c = Canvas(192, 128)
    c.rounded(0.0, 0.0, 1.0, 1.0, 6, fill)
    for cx, cy, r in ((0.2, 0.3, 0.035), (0.72, 0.22, 0.03), (0.45, 0.72, 0.04), (0.85, 0.7, 0.03)):
        c.ellipse(cx - r, cy - r * 1.5, cx + r, cy + r * 1.5, shade(edge, 1.1))
    return c.done()


def c23_winner(animal, margin):
    """The animal with a crown: the picture of an animal that has reached its goal."""
    image = emoji(animal, 256, margin)
    crown = emoji("\U0001F451", 96, 0)
    image.alpha_composite(crown, (80, max(0, round(256 * margin) - 40)))
    return image


@game("C23")
def game_c23(b):
    # name, goal, animal, picture margin (the bee is drawn at full size, the others at 0.6), food, goal picture,
    # backdrop, path, footprint
    themes = (("Bird", "Goal Bird", "\U0001F426", 0.04, "\U0001F41B", "\U0001FAB9",
               ((150, 205, 255), (225, 242, 255), (150, 205, 120)), ((240, 215, 160), (200, 160, 100)), "bird"),
              ("Panda", "Goal Panda", "\U0001F43C", 0.04, "\U0001F38B", "\U0001F3E1",
               ((190, 235, 200), (235, 250, 235), (110, 180, 100)), ((190, 225, 150), (120, 165, 90)), "paw"),
              ("Bee", "Goal Bee", "\U0001F41D", 0.24, "\U0001F338", "\U0001F36F",
               ((255, 225, 170), (255, 245, 225), (160, 200, 90)), ((255, 225, 120), (215, 165, 50)), "dots"))
    entries = []
    for n, (name, goal, animal, margin, food, home, sky, (fill, edge), foot) in enumerate(themes):
        key = "c23-" + name.lower()
        b.image(key + "-animal", emoji(animal, 256, margin))
        b.image(key + "-win", c23_winner(animal, margin))
        b.image(key + "-food", emoji(food, 128))
        b.image(key + "-goal", emoji(home, 256))
        b.image(key + "-bg", scene(*sky))
        b.image(key + "-path", c23_tile(fill, edge))
        b.image(key + "-start", ring(shade(edge, 0.8), 256, 0.1))
        b.image(key + "-foot", c23_footprint(foot, shade(edge, 0.55) + (200,)))
        b.audio(key + "-appear", tone_wav([(620 + 80 * n, 0.08), (880 + 80 * n, 0.14)]))
        entries.append({"name": name, "goalName": goal, "character": key + "-animal", "charWin": key + "-win",
                        "food": key + "-food", "goal": key + "-goal", "bg": key + "-bg", "foot": key + "-foot",
                        "imgWayPath": key + "-path", "oStart": key + "-start", "amXuatHien": key + "-appear"})
    b.image("c23-goal-pad", ring((255, 255, 255, 210), 256, 0.16))
    b.audio("c23-step", tone_wav([(240, 0.05)], 0.25))
    params = {"themes": entries, "goalPad": "c23-goal-pad", "footstep": "c23-step"}
    records = [{"hardType": t} for t in ("easy", "medium", "hard", "normal")]
    return data_game("C23", params, per_language(b, "c23", records))
@game("B57")
def game_b57(b):
    b.image("b57-board", card((255, 250, 235), (240, 170, 60)))
    b.image("b57-frame", card((255, 255, 255), (90, 140, 220)))
    b.image("b57-correct", card((215, 255, 215), (40, 170, 60)))
    params = {"backgrounds": backdrops(b, "b57", (((190, 225, 255), (235, 248, 255), (130, 200, 120)),
                                                  ((255, 225, 190), (255, 246, 230), (160, 205, 115)))),
              "boardFrame": "b57-board", "answerFrame": "b57-frame", "correct": "b57-correct",
              "appearSounds": appear_sounds(b, "b57")}
    quads = (("cat", "fish", "car", "star"), ("tree", "apple", "boat", "ball"), ("dog", "ball", "sun", "grape"))
    records = [{"NamePhoto": p, "NameTrue": t, "NameFalse1": f1, "NameFalse2": f2} for p, t, f1, f2 in quads]
    return data_game("B57", params, per_language(b, "b57", records))


@game("B63")
def game_b63(b):
    b.audio("b63-pick", tone_wav([(880, 0.08), (1175, 0.1)]))
    params = {"backgrounds": backdrops(b, "b63", (((210, 235, 255), (240, 250, 255), (140, 205, 130)),
                                                  ((240, 225, 255), (250, 244, 255), (150, 200, 140)))),
              "appearSounds": appear_sounds(b, "b63"), "pick": "b63-pick"}
    levels = (("apple", ["banana", "orange"]), ("cat", ["dog", "bird", "cow"]),
              ("star", ["sun", "flower", "tree", "house"]))
    records = [{"PhotoTrue": t, "PhotoFalse": f} for t, f in levels]
    return data_game("B63", params, per_language(b, "b63", records))


def chest_pictures(b):
    """The chest's body and its lid's frames, closed first."""
    wood, dark, gold = (175, 110, 50), (115, 70, 30), (245, 200, 60)
    body = Canvas(256, 176)
    body.rounded(0.02, 0.0, 0.98, 0.98, 18, dark)
    body.rounded(0.06, 0.04, 0.94, 0.92, 14, wood)
    body.box(0.44, 0.0, 0.56, 0.98)
    body.rounded(0.44, 0.0, 0.56, 0.98, 4, gold)
    body.rounded(0.42, 0.1, 0.58, 0.36, 6, (200, 150, 40))
    b.image("a14-chest", body.done())
    lids = []
    for k in range(4):
        lid = Canvas(256, 90)
        bottom = 1.0 - 0.22 * k
        top = bottom - (0.55 - 0.1 * k)
        lid.rounded(0.02, top, 0.98, bottom, 16, dark)
        lid.rounded(0.06, top + 0.06, 0.94, bottom - 0.06, 12, wood)
        lid.rounded(0.44, top, 0.56, bottom, 4, gold)
        name = "a14-lid-%d" % (k + 1)
        b.image(name, lid.done())
        lids.append(name)
    return lids


@game("A14")
def game_a14(b):
    lids = chest_pictures(b)
    b.image("a14-frame", card((255, 255, 255), (120, 120, 140)))
    b.audio("a14-fly-in", tone_wav([(520, 0.08), (700, 0.08), (940, 0.15)]))
    b.audio("a14-slide-out", tone_wav([(400, 0.06), (480, 0.06), (560, 0.1)]))
    params = {"background": backdrops(b, "a14", (((255, 230, 190), (255, 248, 232), (190, 170, 120)),))[0],
              "chest": "a14-chest", "lids": lids, "frame": "a14-frame", "flyIn": "a14-fly-in",
              "slideOut": "a14-slide-out"}
    levels = ((("apple", "cat"), ("apple", "dog")), (("star", "ball", "fish"), ("star", "car", "fish")),
              (("sun", "tree", "duck"), ("house", "tree", "cow")))
    records = [{"answerNameKeys": list(r), "wrongAnswerNameKeys": list(w)} for r, w in levels]
    return data_game("A14", params, per_language(b, "a14", records))

B46_COLOURS = {"red": (235, 70, 70), "blue": (70, 130, 235), "green": (70, 190, 90), "yellow": (250, 205, 50),
               "purple": (170, 90, 220)}


def b46_balloon(colour, held=False):
    """A balloon with its knot; the held one shines and has a ribbon bow at the knot."""
    c = Canvas(200, 250)
    c.ellipse(0.06, 0.02, 0.94, 0.86, colour, outline=shade(colour, 0.7), width=3)
    c.ellipse(0.22, 0.12, 0.38, 0.32, (255, 255, 255, 150 if held else 90))
    c.polygon([(0.42, 0.92), (0.58, 0.92), (0.5, 0.84)], shade(colour, 0.7))
    if held:
        c.polygon([(0.3, 0.86), (0.5, 0.92), (0.3, 0.98)], (255, 255, 255))
        c.polygon([(0.7, 0.86), (0.5, 0.92), (0.7, 0.98)], (255, 255, 255))
    return c.done()


def b46_held_pictures():
    """The big balloons' held pictures, shipped with the app by picture name."""
    for name, colour in B46_COLOURS.items():
        write_file(os.path.join(APP, "Games", "B46", "B46", "Bong", "b46-big-%s.png" % name),
                   png(b46_balloon(colour, held=True)))


@game("B46")
def game_b46(b):
    big = ["b46-big-" + name for name in B46_COLOURS]
    small = ["b46-small-" + name for name in B46_COLOURS]
    for name, colour in B46_COLOURS.items():
        b.image("b46-big-" + name, b46_balloon(colour), units=1.0)
        b.image("b46-small-" + name, b46_balloon(colour), units=1.0)
    b.image("b46-deer", emoji("\U0001F98C"), units=3.6)
    b.image("b46-mouse", emoji("\U0001F42D"), units=2.4)
    place = Canvas(128, 128)
    place.ellipse(0.1, 0.1, 0.9, 0.9, (255, 255, 255, 90), outline=(255, 255, 255, 200), width=4)
    b.image("b46-place", place.done(), units=0.9)
    voices = {"deerRight": [(523, 0.12), (784, 0.2)], "deerWrong": [(330, 0.15), (262, 0.25)],
              "mouseRight": [(880, 0.08), (1175, 0.15)], "mouseWrong": [(440, 0.1), (349, 0.2)]}
    for name, notes in voices.items():
        b.audio("b46-" + name, tone_wav(notes))
    params = {"background": backdrops(b, "b46", (((150, 205, 250), (225, 242, 255), (130, 200, 110)),))[0],
              "deer": "b46-deer", "mouse": "b46-mouse", "place": "b46-place", "bigBalloons": big,
              "smallBalloons": small, "heldBalloons": small, **{k: "b46-" + k for k in voices}}
    return data_game("B46", params, per_language(b, "b46", [{"numberofBalloon": n} for n in (2, 3, 4)]))


B52_TOPICS = {"fruits": ["apple", "banana", "grape"], "animals": ["cat", "dog", "duck"],
              "toys": ["ball", "car", "boat"]}


def b52_shadow(picture):
    """A word's picture as a dark silhouette."""
    alpha = picture.getchannel("A").point(lambda a: a * 0.45)
    shadow = Image.new("RGBA", picture.size, (40, 40, 70, 0))
    shadow.putalpha(alpha)
    return shadow


@game("B52")
def game_b52(b):
    topics, items = [], []
    spots = ((-1.6, 0.7), (1.5, 0.9), (0.1, -1.0))
    for n, (topic, keys) in enumerate(B52_TOPICS.items()):
        fill = ((255, 240, 210), (225, 245, 225), (225, 235, 255))[n]
        b.image("b52-topic-" + topic, panel(320, 240, fill, shade(fill, 0.8)), units=5.6)
        shadows = []
        for key, (x, y) in zip(keys, spots):
            picture, vi, eng = word_assets(b, key)
            b.image("b52-shadow-" + key, b52_shadow(word_picture(key)), units=2.0)
            shadows.append({"name": key, "picture": "b52-shadow-" + key, "x": x, "y": y})
            items.append({"name": key, "picture": picture, "sound": eng, "soundVI": vi})
        topics.append({"name": topic, "picture": "b52-topic-" + topic, "shadows": shadows})
    b.image("b52-strip", panel(500, 96, (255, 255, 255), (200, 170, 215)), units=12.5)
    b.audio("b52-bang1", tone_wav([(392, 0.1), (523, 0.15)]))
    b.audio("b52-bang2", tone_wav([(523, 0.1), (659, 0.15)]))
    params = {"background": backdrops(b, "b52", (((255, 225, 190), (255, 246, 230), (170, 210, 120)),))[0],
              "strip": "b52-strip", "topics": topics, "items": items, "bang1": "b52-bang1", "bang2": "b52-bang2"}
    pairs = (["fruits", "animals"], ["animals", "toys", "fruits"], ["toys", "fruits"])
    return data_game("B52", params, per_language(b, "b52", [{"topicNames": p} for p in pairs]))


D36_SIGN_NAMES = (("daubang", "dấu bằng", "vi"), ("daulonhon", "dấu lớn hơn", "vi"), ("daubehon", "dấu bé hơn", "vi"),
                  ("equal", "equal", "en"), ("greater than", "greater than", "en"), ("less than", "less than", "en"))


@game("D36")
def game_d36(b):
    b.image("d36-bg", scene((200, 230, 255), (245, 250, 255), (160, 210, 130)), units=18)
    b.image("d36-board", panel(340, 290))
    b.image("d36-holder", disc((255, 240, 200)))
    b.image("d36-pop", number_tile((255, 170, 60), (215, 110, 30)))
    b.image("d36-down", number_tile((205, 125, 40), (160, 80, 20)))
    b.audio("d36-up", tone_wav([(620, 0.05), (930, 0.07)], 0.3))
    names = []
    for name, text, voice in D36_SIGN_NAMES:
        b.audio(name, spoken_wav(text, voice))
        names.append(name)
    params = {"background": "d36-bg", "board": "d36-board", "holder": "d36-holder", "pop": "d36-pop",
              "down": "d36-down", "up": "d36-up", "appearSounds": appear_sounds(b, "d36"), "signNames": names}
    records = [{"keyImg": "apple", "numLeft": 3, "numRight": 5, "dau": "<"},
               {"keyImg": "star", "numLeft": 13, "numRight": 9, "dau": ">"},
               {"keyImg": "duck", "numLeft": 7, "numRight": 7, "dau": "="},
               {"keyImg": "ball", "numLeft": 17, "numRight": 18, "dau": "<"}]
    return data_game("D36", params, per_language(b, "d36", records))


@game("D39")
def game_d39(b):
    b.image("d39-bg", scene((255, 232, 210), (255, 248, 238), (175, 215, 125)), units=18)
    b.image("d39-board", panel(300, 280))
    b.image("d39-slot", disc((120, 170, 235)))
    b.image("d39-button", number_tile((90, 180, 110), (50, 130, 70)))
    params = {"background": "d39-bg", "board": "d39-board", "slot": "d39-slot", "button": "d39-button",
              "appearSounds": appear_sounds(b, "d39")}
    records = [{"keyImg": "apple", "Questions": ["3", "+", "2"], "Answers": ["4", "5", "6", "3"], "TrueAnswer": "5"},
               {"keyImg": "star", "Questions": ["8", "-", "5"], "Answers": ["2", "4", "3", "5"], "TrueAnswer": "3"},
               {"keyImg": "ball", "Questions": ["10", "+", "6"], "Answers": ["14", "15", "16", "17"],
                "TrueAnswer": "16"}]
    return data_game("D39", params, per_language(b, "d39", records))


@game("D5")
def game_d5(b):
    b.image("d5-bg", scene((255, 228, 196), (255, 246, 232), (190, 160, 110)), units=18)
    b.image("d5-slot", number_tile((255, 250, 235), (210, 170, 110)))
    b.image("d5-tile", number_tile((255, 214, 102), (230, 160, 40)))
    wood, dark, gold = (175, 110, 50), (115, 70, 30), (245, 200, 60)
    body = Canvas(256, 176)
    body.rounded(0.02, 0.0, 0.98, 0.98, 18, dark)
    body.rounded(0.06, 0.04, 0.94, 0.92, 14, wood)
    body.rounded(0.44, 0.0, 0.56, 0.98, 4, gold)
    b.image("d5-chest", body.done())
    lid = Canvas(256, 90)
    lid.rounded(0.02, 0.05, 0.98, 0.98, 16, dark)
    lid.rounded(0.06, 0.15, 0.94, 0.88, 12, wood)
    lid.rounded(0.44, 0.05, 0.56, 0.98, 4, gold)
    b.image("d5-lid", lid.done())
    b.audio("d5-open", tone_wav([(330, 0.08), (440, 0.08), (660, 0.2)], 0.35))
    params = {"background": "d5-bg", "slot": "d5-slot", "tile": "d5-tile", "chest": "d5-chest", "lid": "d5-lid",
              "count": 5, "appearSounds": appear_sounds(b, "d5"), "moruong": "d5-open"}
    records = [{"Question": q} for q in ("1 2 3 4 5", "2 4 4 6 8", "5 6 7 8 9")]
    return data_game("D5", params, per_language(b, "d5", records))


@game("D11")
def game_d11(b):
    b.image("d11-bg", scene((205, 235, 255), (240, 250, 255), (150, 205, 130)), units=18)
    b.image("d11-target", card((255, 255, 255, 90), (120, 150, 200)))
    faces = []
    for n, (fill, edge) in enumerate((((255, 205, 120), (225, 140, 40)), ((170, 225, 160), (80, 170, 90)),
                                      ((170, 205, 250), (70, 130, 210)), ((250, 180, 205), (210, 90, 140)),
                                      ((220, 190, 250), (140, 90, 210)), ((250, 240, 150), (200, 170, 40)))):
        faces.append("d11-face-%d" % (n + 1))
        b.image(faces[-1], card(fill, edge))
    params = {"background": "d11-bg", "target": "d11-target", "faces": faces,
              "appearSounds": appear_sounds(b, "d11")}
    records = [{"Numbers": n} for n in ([1, 2, 3, 4, 5], [2, 4, 6, 8, 10], [11, 12, 13, 14, 15])]
    return data_game("D11", params, per_language(b, "d11", records))


@game("D40")
def game_d40(b):
    b.image("d40-bg", scene((210, 240, 210), (245, 255, 240), (150, 200, 110)), units=18)
    b.image("d40-board", panel(460, 150))
    fruits = []
    for name in ("apple", "orange", "grape", "banana"):
        fruits.append("d40-" + name)
        b.image(fruits[-1], emoji(word(name)[3]))
    params = {"background": "d40-bg", "board": "d40-board", "fruits": fruits,
              "appearSounds": appear_sounds(b, "d40")}
    records = [{"Question": "2 + 3 = ?", "Answers": ["5", "4", "6"]},
               {"Question": "7 - 4 = ?", "Answers": ["3", "2", "5"]},
               {"Question": "10 + 5 = ?", "Answers": ["15", "14", "16"]}]
    return data_game("D40", params, per_language(b, "d40", records))


@game("D45")
def game_d45(b):
    b.image("d45-bg", scene((220, 220, 255), (245, 245, 255), (160, 200, 140)), units=18)
    b.image("d45-board", panel(460, 150))
    b.image("d45-button", number_tile((120, 150, 230), (70, 100, 190)))
    b.image("d45-button-true", number_tile((90, 190, 110), (50, 140, 70)))
    for name, sign in (("less", "<"), ("equal", "="), ("greater", ">")):
        b.image("d45-" + name, text_picture(sign, (255, 255, 255)))
    params = {"background": "d45-bg", "board": "d45-board", "button": "d45-button", "buttonTrue": "d45-button-true",
              "equal": "d45-equal", "greater": "d45-greater", "less": "d45-less",
              "appearSounds": appear_sounds(b, "d45")}
    records = [{"Question": "3 + 4 = ?", "Result": "3 + 4 = 7", "Answers": ["7", "6", "8"]},
               {"Question": "5 ? 3", "Result": "5 > 3", "Answers": [">", "<", "="]},
               {"Question": "12 - 2 = ?", "Result": "12 - 2 = 10", "Answers": ["10", "12", "14"],
                "isNotSound": True}]
    return data_game("D45", params, per_language(b, "d45", records))


@game("D46")
def game_d46(b):
    b.image("d46-bg", scene((255, 235, 215), (255, 250, 240), (200, 190, 140)), units=18)
    # The skeleton stand-in draws its frames from the content directory.
    frames = []
    for n, lift in enumerate((0.0, 0.04, 0.08, 0.04)):
        c = Canvas(256, 256)
        c.rounded(0.06, 0.1 - lift, 0.94, 0.9 - lift, 30, (255, 250, 235), outline=(210, 150, 80), width=10)
        write_file(os.path.join(APP, "d46", "board-%d.png" % (n + 1)), png(c.done()))
        frames.append("app/d46/board-%d.png" % (n + 1))
    b.image("d46-sign", disc((255, 215, 120)))
    b.image("d46-answer", number_tile((140, 200, 250), (60, 130, 210)))
    params = {"background": "d46-bg", "boardFrames": frames, "signBoard": "d46-sign", "answerBoard": "d46-answer",
              "appearSounds": appear_sounds(b, "d46")}
    records = [{"nums": ["2", "3"], "daus": ["+"], "answers": ["5", "4", "6"]},
               {"nums": ["1", "2", "3"], "daus": ["+", "+"], "answers": ["6", "5", "7"]},
               {"nums": ["9", "4"], "daus": ["-"], "answers": ["5", "3", "6"]}]
    return data_game("D46", params, per_language(b, "d46", records))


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
    write_file(os.path.join(APP, "library-index.json"), json_bytes({"blocks": blocks}))
    sounds = os.path.join(APP, "sounds")
    tones = {"correct-1": [(660, 0.1), (880, 0.2)], "correct-2": [(700, 0.1), (990, 0.2)],
             "incorrect-1": [(300, 0.15), (220, 0.25)], "incorrect-2": [(260, 0.3)],
             "music-game": [(392, 0.4), (440, 0.4), (494, 0.4), (523, 0.8)] * 4,
             "music-menu": [(523, 0.4), (494, 0.4), (440, 0.4), (392, 0.8)] * 4,
             "splash": [(523, 0.15), (659, 0.15), (784, 0.3)]}
    for name, notes in tones.items():
        write_file(os.path.join(sounds, name + ".wav"), tone_wav(notes, 0.25 if name.startswith("music") else 0.4))
    voices = {"wrong-vi": ("vi", "Chưa đúng rồi, con thử lại nhé"), "wrong-eng": ("en", "Oops, try again"),
              "idle-vi": ("vi", "Con ơi, chơi tiếp nào"), "idle-eng": ("en", "Let's keep playing"),
              "cheer-vi": ("vi", "Giỏi quá"), "cheer-eng": ("en", "Well done")}
    for name, (voice, text) in voices.items():
        write_file(os.path.join(sounds, name + ".wav"), spoken_wav(text, voice))
    write_file(os.path.join(OUT, "CREDITS.txt"), CREDITS.encode("utf-8"))


def lesson_sets():
    lessons = os.path.join(APP, "lessons")
    games = [("A1", 1), ("A1Z", 1), ("INTRO_GAME", 1), ("B59", 1), ("B60", 1), ("B61", 1), ("B70", 1),
             ("A1", 2), ("A1Z", 2), ("B59", 2), ("B60", 2), ("B61", 2), ("B70", 2), ("A1", 3), ("A1Z", 3),
             ("B59", 3), ("B60", 3), ("B61", 3), ("B70", 3)]
    games += [("A6", 1), ("A6Z", 1), ("A6", 2), ("A6Z", 2), ("A6", 3), ("A6Z", 3)]
    games += [("B55", 1), ("B56", 1), ("B55", 2), ("B56", 2), ("B55", 3), ("B56", 3)]
    games += [("D24", 1), ("D24", 2), ("D24", 3), ("D25", 1), ("D25", 2), ("D25", 3)]
    games += [("C23", 1), ("C23", 2), ("C23", 3)]
    games += [("B57", 1), ("B63", 1), ("B57", 2), ("B63", 2), ("B57", 3), ("B63", 3)]
    games += [("A14", 1), ("A14", 2), ("A14", 3)]
    games += [("B46", 1), ("B46", 2), ("B46", 3)]
    games += [("B52", 1), ("B52", 2), ("B52", 3)]
    games += [("A9", 1), ("A9", 2), ("A9", 3)]
    games += [("B11", 1), ("B11", 2), ("B11", 3)]
    games += [("D36", 1), ("D36", 2), ("D36", 3), ("D39", 1), ("D39", 2), ("D39", 3)]
    games += [("D5", 1), ("D11", 1), ("D40", 1), ("D45", 1), ("D46", 1), ("D5", 2), ("D11", 2), ("D40", 2),
              ("D45", 2), ("D46", 2), ("D5", 3), ("D11", 3), ("D40", 3), ("D45", 3), ("D46", 3)]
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
            write_file(os.path.join(lessons, "age%d-%s.json" % (age, lang)),
                       json_bytes({"name": "age%d-%s" % (age, lang), "label": "Age %d" % age, "img": "",
                                   "lessonList": entries}))


def menu_pictures(figure):
    """Pictures of the menu screens, the lesson map, the first run and the rewards; the menu draws plain
    rectangles for any left out."""
    violet, pale, white = (178, 1, 222), (200, 170, 215), (255, 255, 255)
    orange, green = (250, 140, 40), (60, 180, 75)
    pictures = {
        "point-locked": locked(disc((170, 170, 175))), "point-open": disc((255, 160, 40)),
        "point-chosen": ring((255, 255, 255, 230)), "star": emoji("\u2B50", 128, 0),
        "ship": emoji("\U0001F680", 256, 0), "map-end": emoji("\U0001F3C1", 256, 0),
        "planet-0": emoji("\U0001FA90", 256, 0), "planet-1": emoji("\U0001F30D", 256, 0),
        "planet-2": emoji("\U0001F315", 256, 0), "planet-3": emoji("\U0001F31F", 256, 0),
        "map-road": road(), "counter": counter(), "dropdown": panel(260, 64, (255, 255, 255), (200, 170, 215)),
        "btn-play": pill(green, picture=icon("play", white, 128)),
        "btn-album": disc(orange, picture=icon("album", white, 128)),
        "btn-back": disc(orange, picture=icon("back", white, 128)), "bar-pointer": triangle(violet),
        # Rewards, the sticker album, the first-run pickers and the popups.
        "reward-figure": figure_still(figure), "sticker-default": emoji("\U0001F31F", 256, 0),
        "btn-close": disc((230, 70, 70), picture=icon("close", white, 128)), "panel": panel(),
        "cloud": cloud(), "age-pointer": triangle(violet),
        "btn-next": pill(green, 220, 110, icon("next", white, 128), picture_at=0.89, picture_size=0.36),
        "boy": emoji("\U0001F466"), "girl": emoji("\U0001F467"), "mark": ring((60, 180, 75)),
        "lang-eng": emoji("\U0001F1EC\U0001F1E7", 320, 0.02), "lang-vi": emoji("\U0001F1FB\U0001F1F3", 320, 0.02),
    }
    for name in ("home", "library", "more", "settings", "account", "profile"):
        pictures["bar-" + name] = icon(name, pale, 128)
        pictures["bar-%s-on" % name] = icon(name, violet, 128)
    for name, image in pictures.items():
        write_file(os.path.join(APP, "menu", name + ".png"), png(image))


# The congratulation's animations (each a backdrop and a sound) and what decorates each backdrop's edges.
CONGRATULATIONS = {
    "congrats_stars": (((40, 40, 120), (110, 80, 190)), ["\u2B50", "\U0001F31F", "\u2728"],
                       [(523, 0.15), (659, 0.15), (784, 0.15), (1047, 0.5)]),
    "congrats_balloons": (((150, 215, 255), (230, 245, 255)), ["\U0001F388", "\U0001F388", "\U0001F381"],
                          [(392, 0.15), (523, 0.15), (659, 0.15), (784, 0.5)]),
    "congrats_confetti": (((255, 220, 150), (255, 245, 220)), ["\U0001F389", "\U0001F38A", "\u2728"],
                          [(659, 0.12), (784, 0.12), (880, 0.12), (1047, 0.5)]),
}


def congratulation_files():
    """Backdrops keep the middle free for the figure: their pictures sit along the edges."""
    w, h = 640, 360
    spots = [(0.08, 0.15), (0.2, 0.8), (0.1, 0.5), (0.92, 0.2), (0.8, 0.85), (0.9, 0.55), (0.3, 0.1),
             (0.7, 0.1), (0.28, 0.9), (0.72, 0.92)]
    for name, ((top, bottom), pictures, notes) in CONGRATULATIONS.items():
        c = Canvas(w, h)
        c.gradient(top, bottom)
        image = c.done()
        for n, (x, y) in enumerate(spots):
            picture = emoji(pictures[n % len(pictures)], 64 + 16 * (n % 3), 0)
            image.alpha_composite(picture, (round(x * w - picture.width / 2), round(y * h - picture.height / 2)))
        write_file(os.path.join(APP, "congrats", name + ".png"), png(image))
        write_file(os.path.join(APP, "sounds", name + ".wav"), tone_wav(notes, 0.35))


def figure_pictures(parts):
    for bone in FIGURE_BONES:
        write_file(os.path.join(APP, "figures", bone + ".png"), png(parts[bone]))


def library_categories():
    """The game library's categories (library/categories.json) with their tile pictures and term texts."""
    # code, title term, Vietnamese title, random order, tile picture
    games = [("A1", "Card memory", "Lật thẻ nhớ", False, "\U0001F0CF"),
             ("A1Z", "Picture cards", "Thẻ hình", True, "\U0001F5BC"),
             ("A6", "Pairs", "Tìm cặp", False, "\U0001F46F"),
             ("A6Z", "Picture pairs", "Cặp hình", True, "\U0001F3B4"),
             ("A14", "Chest memory", "Nhớ hình trong rương", False, "\U0001F4E6"),
             ("B57", "What goes with it", "Cái gì đi cùng", False, "\U0001F517"),
             ("B63", "Find the twins", "Tìm hình giống nhau", True, "\U0001F46D"),
             ("B59", "Circle the picture", "Khoanh tròn hình", False, "\u2B55"),
             ("B60", "Spot the picture", "Tìm hình", True, "\U0001F50D"),
             ("B61", "Who hides in the bush", "Ai trốn trong bụi cây", True, "\U0001F333"),
             ("B70", "Shape fit", "Ghép hình", False, "\U0001F9E9")]
    games += [("B55", "Body parts", "Bộ phận cơ thể", True, "\U0001F9D2"),
              ("B56", "Find the colour", "Tìm màu", True, "\U0001F3A8")]
    games += [("D24", "Number path", "Đường đi số", False, "\U0001F427"),
              ("D25", "Number sequence path", "Đường đi dãy số", False, "\U0001F522")]
    games += [("C23", "Path maze", "Mê cung đường đi", False, "\U0001F43E")]
    games += [("B46", "Balloons", "Bóng bay", True, "\U0001F388")]
    games += [("B52", "Two pictures", "Hai bức tranh", True, "\U0001F9F8")]
    games += [("A9", "Copy the line", "Vẽ theo mẫu", False, "\u270F")]
    games += [("B11", "Feed the animals", "Cho thú ăn", True, "\U0001F955")]
    games += [("D36", "Compare groups", "So sánh nhóm", False, "\u2696\uFE0F")]
    games += [("D39", "Dot boards", "Bảng chấm", False, "\U0001F3B2")]
    games += [("D5", "Treasure order", "Xếp số mở rương", False, "\U0001F4B0"),
              ("D11", "Number cards in order", "Xếp thẻ số", False, "\U0001F0CF"),
              ("D40", "Fruit answers", "Điền số với quả", False, "\U0001F34E"),
              ("D45", "Fill the blank", "Điền vào chỗ trống", False, "\u2753"),
              ("D46", "Number boards", "Bảng số", False, "\u2795")]
    terms = {"Games": {"English": "Games", "Vietnamese": "Trò chơi"},
             "Lessons": {"English": "Lessons", "Vietnamese": "Bài học"},
             "Debug games": {"English": "Debug games", "Vietnamese": "Trò chơi thử"},
             "Say the word": {"English": "Say the word", "Vietnamese": "Nói theo"}}
    for age in (3, 4, 5, 6):
        terms["Age %d" % age] = {"English": "Age %d" % age, "Vietnamese": "%d tuổi" % age}
    library = os.path.join(APP, "library")
    entries = []
    for code, title, vi, random, pic in games:
        banner = "banner-" + code.lower()
        write_file(os.path.join(library, banner + ".png"), png(emoji(pic, 256)))
        terms[title] = {"English": title, "Vietnamese": vi}
        entries.append({"name": "Library " + code, "game": {"type": code, "name": title, "bannerPic": banner},
                        "isPlayRandomly": random, "isNotShowInEngLang": False, "isNotShowInViLang": False})
    write_file(os.path.join(library, "banner-intro.png"), png(emoji("\U0001F3A4", 256)))
    white = (255, 255, 255)
    for name, colour, ic in (("category-games", (255, 190, 30), "star"),
                             ("category-lessons", (150, 110, 220), "album"),
                             ("category-debug", (120, 120, 120), "settings")):
        write_file(os.path.join(library, name + ".png"), png(disc(colour, picture=icon(ic, white, 128))))
    categories = [
        {"categoryName": "Games", "categoryImage": "category-games", "games": entries},
        {"categoryName": "Lessons", "categoryImage": "category-lessons", "isPlayedByCurriculum": True,
         "lessonInfoEng": ["age%d-eng" % a for a in (3, 4, 5, 6)],
         "LessonInfoVi": ["age%d-vi" % a for a in (3, 4, 5, 6)]},
        {"categoryName": "Debug games", "categoryImage": "category-debug", "isShowOnDebugMode": True,
         "games": [{"name": "Library INTRO_GAME",
                    "game": {"type": "INTRO_GAME", "name": "Say the word", "bannerPic": "banner-intro"}}]},
    ]
    write_file(os.path.join(library, "categories.json"), json_bytes({"categories": categories, "terms": terms}))


# ---------------------------------------------------------------------------------------------------------
# Teacher clips: the figure on a plain backdrop, bouncing while it speaks its line (espeak-ng), encoded by the
# ffmpeg program as WebM (VP8 and Opus), single-threaded with bit-exact flags so every run writes the same bytes.

CLIP_SIZE = (480, 270)
CLIP_FPS = 15
CLIP_LINES = {
    "intro": {"vi": "Chào con! Mình cùng chơi %s nhé", "eng": "Hello! Let's play %s"},
    "tut": {"vi": "Con nhìn cô làm trước, rồi con làm theo nhé", "eng": "Watch me first, then you try"},
    "end": {"vi": "Giỏi lắm! Con làm xong rồi", "eng": "Great job! You did it"},
    "idle": {"vi": "", "eng": ""},  # the loop under the game: the figure waits, silent
}
CLIP_BACKDROPS = {"intro": (200, 232, 255), "tut": (214, 244, 214), "end": (255, 236, 200), "idle": (236, 226, 255)}
CLIP_GAME_NAMES = {"a1": ("Lật thẻ nhớ", "Card memory"), "a1z": ("Thẻ hình", "Picture cards"),
                   "b59": ("Khoanh tròn hình", "Circle the picture"), "b60": ("Tìm hình", "Spot the picture"),
                   "b61": ("Ai trốn trong bụi cây", "Who hides in the bush"), "b70": ("Ghép hình", "Shape fit"),
                   "intro": ("Nói theo", "Say the word")}
_clip_figure = []
_clips = {}


def clip_bytes(kind, lang, text):
    """One clip's WebM bytes and its length in seconds (whole frames, the sound padded to them)."""
    if (kind, lang, text) not in _clips:
        _clips[(kind, lang, text)] = encode_clip(kind, lang, text)
    return _clips[(kind, lang, text)]


def encode_clip(kind, lang, text):
    if not _clip_figure:
        _clip_figure.append(figure_still(figure_parts(), 200))
    figure = _clip_figure[0]
    speech = spoken_wav(text, "vi" if lang == "vi" else "en") if text else wav_bytes(bytes(RATE * 2 * 3))
    frames = int(math.ceil((wav_length(speech) + 0.6) * CLIP_FPS))
    length = frames / float(CLIP_FPS)
    w, h = CLIP_SIZE
    raw = bytearray()
    for n in range(frames):
        image = Image.new("RGB", CLIP_SIZE, CLIP_BACKDROPS[kind])
        draw = ImageDraw.Draw(image)
        draw.rectangle((0, h - 50, w, h), fill=shade(CLIP_BACKDROPS[kind], 0.85))
        t = n / float(CLIP_FPS)
        hop = abs(math.sin(t * math.pi * 2.2)) * 14 if t < length - 0.5 else 0
        image.paste(figure, ((w - figure.width) // 2, h - 40 - figure.height - int(hop)), figure)
        raw.extend(image.tobytes())
    with tempfile.TemporaryDirectory() as tmp:
        wav, out = os.path.join(tmp, "speech.wav"), os.path.join(tmp, "clip.webm")
        write_file(wav, speech)
        flags = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1"]
        cmd = (["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-threads", "1",
                "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % CLIP_SIZE, "-r", str(CLIP_FPS), "-i", "-",
                "-i", wav, "-af", "apad", "-t", "%.4f" % length] + flags +
               ["-c:v", "libvpx", "-crf", "28", "-b:v", "200k", "-qmin", "4", "-qmax", "40", "-g", str(CLIP_FPS * 2), "-auto-alt-ref", "0", "-threads", "1",
                "-deadline", "good", "-cpu-used", "4", "-pix_fmt", "yuv420p",
                "-c:a", "libopus", "-b:a", "16k", "-ac", "1", "-ar", "48000", "-f", "webm", out])
        try:
            subprocess.run(cmd, input=bytes(raw), check=True, capture_output=True)
        except (OSError, subprocess.CalledProcessError) as e:
            raise SystemExit("ffmpeg could not encode a teacher clip: %s" % e)
        with open(out, "rb") as f:
            return f.read(), length


def teacher_clip(bundle, code, lang, kind):
    """Writes a game's teacher clip into its bundle; returns its path in the bundle and its length."""
    vi, eng = CLIP_GAME_NAMES.get(code.lower(), ("", ""))
    text = CLIP_LINES[kind][lang]
    if "%s" in text:
        text = text % (vi if lang == "vi" else eng)
    data, length = clip_bytes(kind, lang, text)
    path = "videos/%s-%s.webm" % (kind, lang)
    write_file(os.path.join(bundle.dir, path), data)
    return path, length


def idle_clips():
    """The teacher's idle loop (silent, so one serves both languages) and its index (app/videos/idle.json)."""
    data, length = clip_bytes("idle", "eng", "")
    write_file(os.path.join(APP, "videos", "teacher-idle.webm"), data)
    entry = [{"name": "teacher-idle", "path": "teacher-idle.webm", "length": round(length, 4)}]
    write_file(os.path.join(APP, "videos", "idle.json"), json_bytes({"Vietnamese": entry, "English": entry}))


def make(out):
    global OUT, BUNDLES, APP
    OUT, BUNDLES, APP = out, os.path.join(out, "uploads", "kibo-test", "Android"), os.path.join(out, "app")
    blocks = library_bundles() + number_word_bundles() + sign_word_bundles()
    game_bundles()
    app_files(blocks)
    lesson_sets()
    parts = figure_parts()
    figure_pictures(parts)
    menu_pictures(parts)
    congratulation_files()
    library_categories()
    idle_clips()
    b46_held_pictures()


def files_below(root):
    found = set()
    for d, _, names in os.walk(root):
        for n in names:
            found.add(os.path.relpath(os.path.join(d, n), root).replace(os.sep, "/"))
    return found - HAND_WRITTEN


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    target = args[0] if args else "content"
    with tempfile.TemporaryDirectory() as tmp:
        make(tmp)
        made, there = files_below(tmp), files_below(target)
        if check:
            stale = sorted(p for p in made & there
                           if not filecmp.cmp(os.path.join(tmp, p), os.path.join(target, p), shallow=False))
            problems = (["differs: " + p for p in stale] + ["missing: " + p for p in sorted(made - there)] +
                        ["not made by the script: " + p for p in sorted(there - made)])
            for line in problems:
                print(line)
            if problems:
                print("%s is not what tools/make_content.py makes; run it and commit the result" % target)
                return 1
            print("%s: %d files, as tools/make_content.py makes them" % (target, len(made)))
            return 0
        for p in sorted(there - made):
            os.remove(os.path.join(target, p))
        for p in sorted(made):
            dest = os.path.join(target, p)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            shutil.copyfile(os.path.join(tmp, p), dest)
        for d, _, _ in os.walk(target, topdown=False):
            if d != target and not os.listdir(d):
                os.rmdir(d)
    print("content written to", target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
