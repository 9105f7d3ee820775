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
    ("can", "can", "vỏ lon", "\U0001F96B"),
    ("paper", "newspaper", "giấy báo cũ", "\U0001F5DE\uFE0F"),
    ("teddy", "teddy bear", "gấu bông", "\U0001F9F8"),
    ("kite", "kite", "cái diều", "\U0001FA81"),
    ("plate", "plate", "cái đĩa", "\U0001F37D\uFE0F"),
    ("cup", "cup", "cái cốc", "\u2615"),
    ("bowl", "bowl", "cái bát", "\U0001F963"),
    ("raccoon", "raccoon", "con gấu mèo", "\U0001F99D"),
    ("pencil2", "pencil", "bút chì", "\u270F\uFE0F"),
]
LIBRARY_BLOCKS = {"lib-fruits": ["apple", "banana", "orange", "grape"],
                  "lib-animals": ["cat", "dog", "fish", "bird", "cow", "duck", "raccoon"],
                  "lib-things": ["car", "ball", "star", "flower", "tree", "sun", "house", "boat"],
                  "lib-home": ["can", "paper", "teddy", "kite", "plate", "cup", "bowl"],
                  "lib-school": ["pencil2"]}
# The number words of the library: keys "<n>_vl" (Vietnamese clip) and "<n>_eng" (English clip), one bundle per
# language, each clip named by the number's decimal text.
NUMBER_WORDS = list(range(0, 21)) + [30]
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


def shape_picture(kind, size=256, colour=(255, 255, 255)):
    """A shape, white unless a colour is given (the games tint the white ones)."""
    c = Canvas(size, size)
    white = colour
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
    elif kind == "diamond":
        c.polygon([(0.5, 0.04), (0.9, 0.5), (0.5, 0.96), (0.1, 0.5)], white)
    elif kind == "oval":
        c.ellipse(0.04, 0.2, 0.96, 0.8, white)
    elif kind == "rectangle":
        c.rounded(0.04, 0.24, 0.96, 0.76, size * 0.05, white)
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
def pop_sounds(b, prefix):
    """Three short pops a pattern game picks from as its pictures come in."""
    names = []
    for n, pitch in enumerate((720, 820, 940)):
        name = "%s-pop-%d" % (prefix, n + 1)
        b.audio(name, tone_wav([(pitch, 0.05), (pitch * 1.3, 0.07)], 0.3))
        names.append(name)
    return names


def question_mark(colour, back=None):
    """A "?" drawn in a bold face, on a disc when a back colour is given."""
    mark = text_picture("?", colour)
    return disc(back, picture=mark) if back else mark


@game("C17")
def game_c17(b):
    b.image("c17-question", question_mark((255, 255, 255), (120, 150, 230)))
    b.image("c17-done", emoji("\u2B50", 128, 0))
    b.image("c17-frame", card((255, 253, 245), (120, 150, 230)))
    params = {"backgrounds": backdrops(b, "c17", (((205, 230, 255), (240, 248, 255), (150, 205, 130)),)),
              "question": "c17-question", "done": "c17-done", "answerFrame": "c17-frame",
              "popSounds": pop_sounds(b, "c17"), "material": "sprite-default"}
    # The next picture is always the first key's; records of two keys borrow a neighbour's first key.
    records = [{"rules": "121212", "items": ["apple", "banana"]},
               {"rules": "123123", "items": ["cat", "dog", "fish"]},
               {"rules": "112112", "items": ["sun", "star"]},
               {"rules": "12231223", "items": ["car", "ball", "boat"]}]
    return data_game("C17", params, per_language(b, "c17", records))


@game("C34")
def game_c34(b):
    b.image("c34-slot", card((255, 253, 245), (240, 170, 60)))
    b.image("c34-hole", ring((240, 170, 60, 150), 256, 0.06))
    b.image("c34-piece", card((255, 240, 210), (200, 120, 40)))
    params = {"backgrounds": backdrops(b, "c34", (((255, 228, 200), (255, 247, 236), (165, 210, 120)),)),
              "slot": "c34-slot", "hole": "c34-hole", "piece": "c34-piece", "popSounds": pop_sounds(b, "c34")}
    records = [{"level": 1, "rules": "121212", "items": ["apple", "banana"]},
               {"level": 2, "rules": "123123", "items": ["cat", "dog", "fish"]},
               {"level": 3, "rules": "112112", "items": ["sun", "star", "flower"]},
               {"level": 4, "rules": "122122", "items": ["car", "ball"]}]
    return data_game("C34", params, per_language(b, "c34", records))


@game("C35")
def game_c35(b):
    b.image("c35-cell", card((255, 255, 255), (150, 190, 120)))
    b.image("c35-frame", card((110, 170, 90), (70, 130, 60)))
    b.image("c35-panel", card((255, 253, 245), (255, 253, 245)))
    b.image("c35-question", question_mark((255, 255, 255)))
    b.image("c35-effect", emoji("\u2728", 256))
    b.audio("c35-deal", tone_wav([(660, 0.08)]))
    params = {"backgrounds": backdrops(b, "c35", (((215, 240, 220), (245, 252, 245), (150, 205, 120)),)),
              "cell": "c35-cell", "cardFrame": "c35-frame", "cardPanel": "c35-panel", "question": "c35-question",
              "effect": "c35-effect", "deal": "c35-deal"}
    records = [{"level": 1, "rules": ["123", "231", "312"], "Items": ["apple", "banana", "orange"]},
               {"level": 2, "rules": ["121", "232", "313"], "Items": ["cat", "dog"]},
               {"level": 3, "rules": ["112", "223", "331"], "Items": ["sun", "star", "tree"]},
               {"level": 4, "rules": ["132", "213", "321"], "Items": ["car", "ball", "boat"]}]
    return data_game("C35", params, per_language(b, "c35", records))


# Tail bubbles: the animals, their tails (colour, tip colour, how bushy, how curly, striped) and their sounds.
C30_ANIMALS = (("cat", "\U0001F408", "meow meow"), ("dog", "\U0001F415", "woof woof"),
               ("cow", "\U0001F404", "moo"), ("raccoon", "\U0001F99D", "chitter chitter"))
C30_TAILS = {"cat": ((240, 160, 60), (240, 160, 60), 0.07, 0.9, True),
             "dog": ((170, 110, 60), (240, 225, 200), 0.09, 0.5, False),
             "cow": ((120, 90, 70), (40, 30, 25), 0.035, 0.3, False),
             "raccoon": ((130, 130, 135), (40, 40, 45), 0.13, 0.6, True),
             "pig": ((250, 170, 190), (250, 170, 190), 0.05, 2.2, False),
             "fox": ((235, 120, 40), (255, 255, 255), 0.15, 0.5, False)}


def tail_picture(colour, tip, width, curl, striped, size=256):
    """A tail: a thick stroke curling up from the lower left, its last part in the tip colour."""
    import math
    c = Canvas(size, size)
    steps = 40
    for i in range(steps + 1):
        t = i / steps
        angle = math.pi * (0.9 - curl * t)
        x = 0.2 + 0.55 * t + 0.12 * math.cos(angle) * t
        y = 0.8 - 0.55 * t + 0.12 * math.sin(angle) * t * curl
        r = width * (0.6 + 0.8 * math.sin(math.pi * min(1.0, t * 1.1)))
        fill = tip if t > 0.82 else (shade(colour, 0.55) if striped and int(t * 8) % 2 else colour)
        c.ellipse(x - r, y - r, x + r, y + r, fill + (255,))
    return c.done()


@game("C30")
def game_c30(b):
    animals = []
    for name, face, noise in C30_ANIMALS:
        # The skeleton stand-in draws its frames from the content directory.
        picture = emoji(face).transpose(Image.FLIP_LEFT_RIGHT)
        hop = Image.new("RGBA", picture.size, (0, 0, 0, 0))
        hop.alpha_composite(picture.resize((picture.width, round(picture.height * 0.9)), Image.LANCZOS), (0, 0))
        frames = {}
        for frame, image in (("play", picture), ("hop", hop)):
            write_file(os.path.join(APP, "c30", "%s-%s.png" % (name, frame)), png(image))
            frames[frame] = "app/c30/%s-%s.png" % (name, frame)
        play = {"name": "play", "seconds": 1.0, "frames": [frames["play"]]}
        happy = {"name": "happy", "seconds": 1.2, "frames": [frames["play"], frames["hop"]] * 2}
        # The raccoon's skeleton lists its animations the other way round.
        animals.append({"name": name, "animations": [happy, play] if name == "raccoon" else [play, happy]})
        b.audio(name.capitalize(), spoken_wav(noise, "en"))
    for name, tail in C30_TAILS.items():
        b.image(name, tail_picture(*tail))
    burst = Canvas(256, 256)
    burst.ellipse(0.1, 0.1, 0.9, 0.9, None, outline=(255, 255, 255, 220), width=10)
    write_file(os.path.join(APP, "c30", "burst.png"), png(burst.done()))
    bubble = Canvas(256, 256)
    bubble.ellipse(0.03, 0.03, 0.97, 0.97, (200, 235, 255, 90), outline=(120, 190, 240, 230), width=6)
    bubble.ellipse(0.22, 0.16, 0.38, 0.3, (255, 255, 255, 200))
    b.image("c30-bubble", bubble.done())
    b.image("c30-bg", scene((175, 220, 255), (235, 248, 255), (150, 210, 120)))
    params = {"animals": animals, "tails": list(C30_TAILS), "sounds": [a[0].capitalize() for a in C30_ANIMALS],
              "bubble": "c30-bubble", "background": "c30-bg", "burst": ["app/c30/burst.png"]}
    records = [{"result": r} for r in ("cat", "Raccoon", "dog", "cow")]
    return data_game("C30", params, per_language(b, "c30", records))


def d3_assets(b, code):
    b.image(code + "-bg", scene((210, 235, 255), (245, 250, 255), (170, 215, 140)))
    b.audio(code + "-pop", tone_wav([(760, 0.05), (990, 0.07)], 0.3))
    return {"background": code + "-bg", "pop": code + "-pop"}


@game("D3")
def game_d3(b):
    params = d3_assets(b, "d3")
    return data_game("D3", params, per_language(b, "d3", [{"num": n} for n in (3, 5, 7, 2)]))


@game("D3Z")
def game_d3z(b):
    params = d3_assets(b, "d3z")
    levels = {}
    for lang, voice in (("vi", "vi"), ("eng", "en")):
        records = []
        for text, vi, eng in (("4", "bốn", "four"), ("6", "sáu", "six"), ("8", "tám", "eight")):
            clip = "d3z-%s-%s" % (text, lang)
            b.audio(clip, spoken_wav(vi if lang == "vi" else eng, voice))
            records.append({**videos(b, "d3z", lang), "str": text, "clip": clip})
        levels[lang] = {"data": records}
    return data_game("D3Z", params, levels)


@game("C37")
def game_c37(b):
    b.image("c37-bg", scene((255, 235, 205), (255, 249, 238), (170, 210, 125)))
    b.image("c37-box", card((255, 255, 255), (120, 160, 220)))
    b.image("c37-card", pill((255, 245, 215), w=360, h=150))
    b.image("c37-right", pill((200, 245, 200), w=360, h=150))
    b.image("c37-vali", emoji("\U0001F9F3", 256))
    b.image("c37-open", emoji("\U0001F389", 256))
    b.audio("c37-write", tone_wav([(880, 0.05)], 0.3))
    params = {"background": "c37-bg", "box": "c37-box", "card": "c37-card", "correctCard": "c37-right",
              "suitcase": "c37-vali", "suitcaseOpen": "c37-open", "write": "c37-write"}
    records = [{"numLoss": 2, "start": 1}, {"numLoss": 3, "start": 5}, {"numLoss": 2, "start": 10},
               {"numLoss": 4, "start": 3}]
    return data_game("C37", params, per_language(b, "c37", records))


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


def c32_frame():
    c = Canvas(256, 256)
    c.rounded(0.02, 0.02, 0.98, 0.98, 28, (255, 253, 245), outline=(120, 160, 220), width=10)
    return c.done()


def c32_params(b):
    b.image("c32-frame", c32_frame())
    background = backdrops(b, "c32", (((205, 235, 255), (245, 251, 255), (170, 215, 140)),))[0]
    return {"background": background, "frame": "c32-frame", "appearSounds": appear_sounds(b, "c32")}


@game("C32")
def game_c32(b):
    levels = (("apple", "cat", ""), ("car", "flower", "dog"), ("banana", "bird", "star"))
    records = [{"level": n + 1, "Item1": a, "Item2": c, "Item3": d} for n, (a, c, d) in enumerate(levels)]
    return data_game("C32", c32_params(b), per_language(b, "c32", records))


@game("C32Z")
def game_c32z(b):
    params = c32_params(b)
    pictures = (("fish", "ball"), ("duck", "boat", "house"), ("grape", "tree", "sun"))
    for keys in pictures:
        for key in keys:
            word_assets(b, key)
    levels = {}
    for lang, suffix in (("vi", "_vl"), ("eng", "_eng")):
        recs = []
        for n, keys in enumerate(pictures):
            rec = {**videos(b, "c32z", lang), "level": n + 1}
            for i, key in enumerate(keys):
                rec["image%d" % (i + 1)] = key
                rec["clip%d" % (i + 1)] = key + suffix
            recs.append(rec)
        levels[lang] = {"data": recs}
    return data_game("C32Z", params, levels)


def c7_sink(size=256):
    c = Canvas(size, size)
    c.rounded(0.44, 0.04, 0.56, 0.34, 8, (150, 160, 175))
    c.rounded(0.44, 0.04, 0.8, 0.14, 8, (150, 160, 175))
    c.rounded(0.06, 0.32, 0.94, 0.52, 16, (235, 240, 248), outline=(150, 160, 175), width=6)
    c.ellipse(0.1, 0.3, 0.9, 0.96, (235, 240, 248), outline=(150, 160, 175), width=6)
    c.ellipse(0.2, 0.36, 0.8, 0.6, (170, 215, 245))
    return c.done()


@game("C7")
def game_c7(b):
    b.image("c7-dustbin", emoji("\U0001F5D1\uFE0F"), units=3.0)
    b.image("c7-box", emoji("\U0001F4E6"), units=3.0)
    b.image("c7-sink", c7_sink(), units=3.0)
    background = backdrops(b, "c7", (((255, 240, 215), (255, 250, 240), (215, 190, 160)),))[0]
    params = {"background": background, "dustbin": "c7-dustbin", "box": "c7-box", "sink": "c7-sink",
              "appearSounds": appear_sounds(b, "c7")}
    levels = (("can", "teddy", "plate"), ("paper", "ball", "cup"), ("can", "kite", "bowl"))
    records = [{"level": n + 1, "Items": list(keys)} for n, keys in enumerate(levels)]
    return data_game("C7", params, per_language(b, "c7", records))
# A10's colours: name, (r, g, b) in 0..1, English and Vietnamese names.
A10_COLOURS = (("red", (0.9, 0.2, 0.2), "red", "màu đỏ"), ("blue", (0.2, 0.45, 0.9), "blue", "màu xanh dương"),
               ("yellow", (1.0, 0.82, 0.15), "yellow", "màu vàng"), ("green", (0.25, 0.7, 0.3), "green", "màu xanh lá"),
               ("orange", (1.0, 0.55, 0.1), "orange", "màu cam"), ("purple", (0.6, 0.3, 0.8), "purple", "màu tím"))
# The house picture's nine pieces: id, shape, centre and size in world units, drawing order.
A10_PIECES = ((1, "ground", (0, -2.2), (6.6, 0.8), 0), (2, "box", (-0.6, -0.7), (3.2, 2.4), 1),
              (3, "roof", (-0.6, 1.3), (4.0, 1.7), 2), (4, "box", (-0.6, -1.15), (0.9, 1.5), 3),
              (5, "box", (-1.6, -0.3), (0.8, 0.8), 3), (6, "box", (0.4, -0.3), (0.8, 0.8), 3),
              (7, "disc", (-2.5, 2.3), (1.1, 1.1), 1), (8, "disc", (2.3, 0.4), (1.8, 1.8), 2),
              (9, "box", (2.3, -1.2), (0.5, 1.4), 1))


def a10_piece(shape, w, h):
    """A white piece with a dark edge, to be tinted by its colour."""
    px = 64
    c = Canvas(round(w * px), round(h * px))
    edge, white = (70, 70, 80), (255, 255, 255)
    if shape == "roof":
        c.polygon([(0.5, 0.0), (1.0, 1.0), (0.0, 1.0)], edge)
        c.polygon([(0.5, 0.09), (0.95, 0.95), (0.05, 0.95)], white)
    elif shape == "disc":
        c.ellipse(0.02, 0.02, 0.98, 0.98, white, outline=edge, width=4)
    else:
        c.rounded(0.0, 0.0, 1.0, 1.0, 8, white, outline=edge, width=4)
    return c.done()


def a10_pencil():
    c = Canvas(90, 240)
    edge = (80, 80, 90)
    c.polygon([(0.5, 0.0), (0.92, 0.22), (0.08, 0.22)], (235, 235, 235))
    c.polygon([(0.5, 0.0), (0.62, 0.07), (0.38, 0.07)], (60, 60, 60))
    c.rounded(0.08, 0.2, 0.92, 0.98, 10, (255, 255, 255), outline=edge, width=3)
    c.rounded(0.36, 0.26, 0.5, 0.92, 4, (225, 225, 225))
    return c.done()


@game("A10")
def game_a10(b):
    pieces = []
    for pid, shape, (x, y), (w, h), order in A10_PIECES:
        name = "a10-piece-%d" % pid
        b.image(name, a10_piece(shape, w, h), units=w)
        pieces.append({"id": pid, "picture": name, "position": [x, y], "size": [w, h], "order": order})
    b.image("a10-pencil", a10_pencil(), units=0.9)
    b.image("a10-frame", panel(360, 310, (255, 255, 255), (200, 190, 170)), units=7.2)
    b.audio("a10-start", tone_wav([(523, 0.08), (659, 0.08), (784, 0.15)]))
    b.audio("a10-select", tone_wav([(880, 0.06)]))
    b.audio("a10-paint", tone_wav([(330, 0.05), (440, 0.08)]))
    b.audio("a10-white-eng", spoken_wav("white", "en"))
    b.audio("a10-white-vi", spoken_wav("màu trắng", "vi"))
    pairs = []
    for name, rgb, eng, vi in A10_COLOURS:
        b.audio("a10-%s-eng" % name, spoken_wav(eng, "en"))
        b.audio("a10-%s-vi" % name, spoken_wav(vi, "vi"))
        pairs.append({"color": list(rgb) + [1], "clipEng": "a10-%s-eng" % name, "clipVi": "a10-%s-vi" % name})
    params = {"background": backdrops(b, "a10", (((210, 235, 255), (245, 250, 255), (170, 215, 140)),))[0],
              "frame": "a10-frame", "pieces": pieces, "pencil": "a10-pencil", "pencilCount": 6,
              "white": [1, 1, 1, 1], "clipWhiteEng": "a10-white-eng", "clipWhiteVi": "a10-white-vi",
              "clipStart": "a10-start", "clipSelectPen": "a10-select", "clipAction": "a10-paint"}
    colours = {name: list(rgb) + [1] for name, rgb, _, _ in A10_COLOURS}
    levels = (("red", "blue"), ("red", "yellow", "green"), ("blue", "orange", "green", "purple"))
    levels = per_language(b, "a10", [{"colors": [colours[c] for c in level]} for level in levels])
    for level_set in levels.values():
        level_set["colorPairs"] = pairs
    return data_game("A10", params, levels)


# B32's scene items: name, emoji, centre (fractions of a picture, from the upper left), size in pixels of a
# 320 x 256 picture.
B32_ITEMS = {"sun": ("\u2600\uFE0F", (0.15, 0.17), 52), "house": ("\U0001F3E0", (0.36, 0.55), 84),
             "tree": ("\U0001F333", (0.75, 0.45), 96), "flower": ("\U0001F338", (0.2, 0.84), 40),
             "bird": ("\U0001F426", (0.6, 0.15), 40), "car": ("\U0001F697", (0.66, 0.84), 56),
             "ball": ("\U0001F3C0", (0.9, 0.86), 34), "cloud": ("\u2601\uFE0F", (0.4, 0.14), 48)}
# Per level: what the right picture changes (an item left out, or drawn as another emoji).
B32_LEVELS = ({"sun": None, "flower": None, "car": "\U0001F695"},
              {"bird": None, "tree": "\U0001F332", "ball": "\u26BD", "house": "\U0001F3E1"},
              {"cloud": None, "sun": "\U0001F319", "flower": "\U0001F33C", "car": None, "bird": "\U0001F98B"})
B32_PICTURE_UNITS = (6.0, 4.8)
B32_PICTURE_X = 3.1
B32_PICTURE_Y = -1.0


def b32_picture(changes):
    c = Canvas(320, 256)
    c.gradient((175, 220, 255), (235, 248, 255))
    c.rounded(0.0, 0.68, 1.0, 1.0, 0, (150, 205, 120))
    image = c.done()
    for name, (face, (x, y), size) in B32_ITEMS.items():
        if name in changes:
            face = changes[name]
            if face is None:
                continue
        picture = emoji(face, size * 2).resize((size, size), Image.LANCZOS)
        image.alpha_composite(picture, (round(x * 320 - size / 2), round(y * 256 - size / 2)))
    edge = Canvas(320, 256)
    edge.rounded(0.0, 0.0, 1.0, 1.0, 14, None, outline=(120, 100, 80), width=5)
    image.alpha_composite(edge.done())
    return image


def b32_level(b, n, changes):
    """A level's picture object: the spots over the right picture's differences, then the two pictures."""
    w, h = B32_PICTURE_UNITS
    spots = []
    for name in changes:
        _, (fx, fy), size = B32_ITEMS[name]
        x = B32_PICTURE_X + (fx - 0.5) * w
        y = B32_PICTURE_Y + (0.5 - fy) * h
        r = size / 320 * w * 0.6 + 0.15
        spots.append({"name": "Spot " + name, "position": [round(x, 3), round(y, 3)],
                      "components": [{"type": "polygon", "points": [[-r, -r], [r, -r], [r, r], [-r, r]]},
                                     {"type": "B32OnClick"}],
                      "children": [{"name": "Mark", "active": False,
                                    "components": [{"type": "sprite", "picture": "b32-mark",
                                                    "size": [2 * r, 2 * r], "order": 4}]}]})
    left, right = "b32-left-%d" % n, "b32-right-%d" % n
    b.image(left, b32_picture({}), units=w)
    b.image(right, b32_picture(changes), units=w)
    pictures = [{"name": name, "position": [x, B32_PICTURE_Y],
                 "components": [{"type": "sprite", "picture": picture, "size": [w, h], "order": 1}]}
                for name, picture, x in (("Left", left, -B32_PICTURE_X), ("Right", right, B32_PICTURE_X))]
    return {"name": "Picture", "children": [{"name": "Spots", "children": spots}] + pictures}


@game("B32")
def game_b32(b):
    b.image("b32-mark", ring((230, 40, 40), 128, 0.1))
    b.image("b32-star", icon("star", (190, 190, 200), 128))
    b.image("b32-star-lit", icon("star", (255, 200, 40), 128))
    b.image("b32-effect", emoji("\u2728"))
    params = {"background": backdrops(b, "b32", (((255, 236, 210), (255, 250, 240), (200, 220, 160)),))[0],
              "star": "b32-star", "starLit": "b32-star-lit", "effect": "b32-effect", "starCount": 6}
    records = [{"Spam": b32_level(b, n + 1, changes)} for n, changes in enumerate(B32_LEVELS)]
    return data_game("B32", params, per_language(b, "b32", records))


def b40_jar(open_=False):
    c = Canvas(208, 256)
    glass = (200, 235, 255, 200) if not open_ else (255, 240, 170, 230)
    c.rounded(0.08, 0.16, 0.92, 0.98, 40, glass, outline=(90, 140, 180), width=5)
    c.rounded(0.16, 0.02, 0.84, 0.16, 10, (200, 120, 60) if not open_ else (250, 180, 40))
    c.rounded(0.2, 0.26, 0.32, 0.8, 8, (255, 255, 255, 140))
    image = c.done()
    if open_:
        image.alpha_composite(emoji("\U0001F31F", 96), (56, 90))
    return image


@game("B40")
def game_b40(b):
    b.image("b40-jar", b40_jar(), units=2.4)
    b.image("b40-jar-open", b40_jar(True), units=2.4)
    params = {"background": backdrops(b, "b40", (((200, 230, 250), (240, 248, 255), (210, 190, 150)),))[0],
              "jar": "b40-jar", "jarOpen": "b40-jar-open", "appearSounds": appear_sounds(b, "b40")}
    levels = (("apple", ["banana", "orange", "grape"]), ("cat", ["dog", "bird", "fish"]),
              ("car", ["boat", "ball", "star"]))
    records = [{"correctImg": right, "wrongImgs": wrong} for right, wrong in levels]
    return data_game("B40", params, per_language(b, "b40", records))


@game("B54")
def game_b54(b):
    b.image("b54-back", card((120, 90, 200), (255, 255, 255), pattern=icon("star", (255, 215, 80), 128)))
    b.image("b54-face", card((255, 253, 245), (120, 90, 200)))
    b.image("b54-outline", disc((255, 200, 40), 64))
    b.audio("b54-flip", tone_wav([(600, 0.05), (0, 0.05), (700, 0.05), (0, 0.05), (800, 0.08)]))
    params = {"background": backdrops(b, "b54", (((230, 220, 255), (248, 245, 255), (180, 210, 160)),))[0],
              "cardBack": "b54-back", "cardFace": "b54-face", "outline": "b54-outline", "flip": "b54-flip"}
    # Pictures that look different turned a quarter or half turn.
    records = [{"nameKey": key} for key in ("car", "duck", "house")]
    return data_game("B54", params, per_language(b, "b54", records))
def c9_assets(b, prefix):
    """The jigsaw's backgrounds, slot frame and pick-up sound."""
    params = {"backGrounds": backdrops(b, prefix, (((190, 225, 255), (235, 246, 255), (150, 205, 125)),
                                                   ((255, 225, 195), (255, 245, 232), (170, 210, 120)))),
              "slot": prefix + "-slot", "clipPickup": prefix + "-pickup"}
    b.image(prefix + "-slot", panel(256, 256, (255, 252, 242), (215, 170, 110)))
    b.audio(prefix + "-pickup", tone_wav([(740, 0.05), (990, 0.06)], 0.3))
    return params


@game("C9")
def game_c9(b):
    records = [{"nametype": "2x2", "keyname_img": "cat"}, {"nametype": "3x3", "keyname_img": "house"},
               {"nametype": "4x4", "keyname_img": "flower"}]
    return data_game("C9", c9_assets(b, "c9"), per_language(b, "c9", records))


def c9z_picture(key, sky):
    picture = scene(*sky)
    picture.alpha_composite(emoji(word(key)[3], 196), (30, 36))
    return picture


@game("C9Z")
def game_c9z(b):
    pictures = (("2x2", "duck", ((170, 215, 255), (230, 245, 255), (140, 205, 120))),
                ("3x3", "boat", ((150, 200, 255), (215, 238, 255), (90, 160, 220))),
                ("4x4", "sun", ((255, 215, 170), (255, 244, 225), (165, 205, 110))))
    for _, key, sky in pictures:
        b.image("c9z-" + key, c9z_picture(key, sky))
        _, eng, vi, _ = word(key)
        b.audio(key + "_vl", spoken_wav(vi, "vi"))
        b.audio(key + "_eng", spoken_wav(eng, "en"))
    levels = {}
    for lang, suffix in (("vi", "_vl"), ("eng", "_eng")):
        levels[lang] = {"data": [{**videos(b, "c9z", lang), "nametype": cut, "img": "c9z-" + key,
                                  "clip": key + suffix} for cut, key, _ in pictures]}
    return data_game("C9Z", c9_assets(b, "c9z"), levels)


# C22's orders: three pictures each, in their right order.
C22_ORDERS = (("egg", ("\U0001F95A", "\U0001F423", "\U0001F414")),
              ("plant", ("\U0001F330", "\U0001F331", "\U0001F333")),
              ("moon", ("\U0001F311", "\U0001F313", "\U0001F315")))


@game("C22")
def game_c22(b):
    b.image("c22-back", card((235, 120, 60), (255, 255, 255), pattern=icon("star", (255, 225, 120), 128)))
    b.image("c22-slot", card((255, 255, 255, 120), (255, 255, 255, 220)))
    b.image("c22-backdrop", scene((185, 225, 255), (235, 246, 255), (150, 205, 120)))
    boards = []
    for n, (fill, edge) in enumerate((((255, 240, 205), (205, 150, 85)), ((220, 240, 255), (90, 140, 200)))):
        name = "c22-board-%d" % (n + 1)
        b.image(name, panel(360, 120, fill, edge))
        boards.append(name)
    b.audio("c22-turn", tone_wav([(520, 0.08), (700, 0.1)], 0.3))
    b.audio("c22-land", tone_wav([(440, 0.05), (660, 0.08)], 0.3))
    records = []
    for name, pictures in C22_ORDERS:
        names = []
        for k, picture in enumerate(pictures):
            asset = "c22-%s-%d" % (name, k + 1)
            b.image(asset, card((255, 253, 245), (120, 170, 90), pattern=emoji(picture, 256, 0.02)))
            names.append(asset)
        records.append({"sprites": names})
    params = {"cardBack": "c22-back", "slot": "c22-slot", "backdrop": "c22-backdrop", "BG": boards,
              "MoBai": "c22-turn", "LenOTrong": "c22-land"}
    return data_game("C22", params, per_language(b, "c22", records))


def d8_border(colour):
    c = Canvas(780, 240)
    c.rounded(0.01, 0.02, 0.99, 0.98, 44, (0, 0, 0, 0), outline=colour, width=14)
    return c.done()


def d8_strike():
    c = Canvas(128, 128)
    c.line([(0.12, 0.88), (0.88, 0.12)], (225, 40, 40), 12)
    return c.done()


def d8_counter(kind):
    white = (255, 255, 255)
    return disc(white, 128, rim=(235, 235, 235)) if kind == "dot" else icon("star", white, 128)


RED, BLUE, GREEN, ORANGE = [0.92, 0.3, 0.3, 1], [0.3, 0.5, 0.95, 1], [0.3, 0.75, 0.35, 1], [1.0, 0.6, 0.15, 1]


@game("D8")
def game_d8(b):
    b.image("d8-bg", scene((205, 232, 255), (245, 250, 255), (165, 212, 130)), units=18)
    b.image("d8-board", panel(320, 200))
    b.image("d8-box", panel(740, 200, (255, 255, 255), (150, 190, 230)))
    b.image("d8-right", d8_border((60, 185, 80)))
    b.image("d8-wrong", d8_border((225, 60, 60)))
    b.image("d8-gach", d8_strike())
    for kind in ("dot", "star"):
        b.image(kind, d8_counter(kind))
    fills = []
    for n, notes in enumerate(([(600, 0.06), (800, 0.08)], [(650, 0.06), (870, 0.08)])):
        fills.append("d8-fill-%d" % (n + 1))
        b.audio(fills[-1], tone_wav(notes, 0.3))
    params = {"background": "d8-bg", "textBoard": "d8-board", "box": "d8-box", "gach": "d8-gach",
              "correctBor": "d8-right", "wrongBor": "d8-wrong", "LBD8": ["dot", "star"], "audioClips": fills}

    def box(num1, num2, minus=False, c1=RED, c2=BLUE):
        return {"num1": num1, "color1": c1, "pheptru": minus, "num2": num2, "color2": c2}

    records = [{"pt": "3+2", "keyImg": "dot", "Ans": [box(2, 2), box(3, 2), box(3, 3)], "correctIdx": 2},
               {"pt": "5-2", "keyImg": "star", "Ans": [box(5, 2, True, GREEN, ORANGE), box(5, 3, True, GREEN, ORANGE),
                                                      box(4, 2, True, GREEN, ORANGE)], "correctIdx": 1},
               {"pt": "4+4", "keyImg": "dot", "Ans": [box(4, 3), box(3, 4), box(4, 4)], "correctIdx": 3}]
    return data_game("D8", params, per_language(b, "d8", records))


D9_FIGURES = (("\U0001F43B", "bear"), ("\U0001F430", "rabbit"))


@game("D9")
def game_d9(b):
    b.image("d9-bg", scene((255, 228, 205), (255, 247, 238), (175, 215, 125)), units=18)
    b.image("d9-box", number_tile((255, 250, 235), (200, 160, 90)))
    b.image("d9-blank", number_tile((255, 255, 255), (230, 120, 60)))
    machine = Canvas(380, 270)
    machine.rounded(0.02, 0.02, 0.98, 0.98, 40, (200, 60, 70))
    machine.rounded(0.07, 0.2, 0.93, 0.86, 26, (250, 235, 200))
    b.image("d9-machine", machine.done())
    b.image("d9-stone", disc((255, 220, 90), 128, rim=(230, 170, 40)))
    window = Canvas(152, 192)
    window.rounded(0.03, 0.03, 0.97, 0.97, 24, (0, 0, 0, 0), outline=(120, 40, 50), width=10)
    b.image("d9-window", window.done())
    for name, tilt in (("d9-nor", 0), ("d9-gat", 1)):
        lever = Canvas(80, 208)
        lever.rounded(0.4, 0.3 + 0.3 * tilt, 0.6, 0.98, 8, (120, 120, 130))
        lever.ellipse(0.1, 0.02 + 0.3 * tilt, 0.9, 0.32 + 0.3 * tilt, (230, 50, 50))
        b.image(name, lever.done())
    b.audio("d9-spin", tone_wav([(500, 0.05), (560, 0.05)] * 6, 0.25))
    b.audio("d9-right", tone_wav([(660, 0.1), (880, 0.1), (1100, 0.2)], 0.35))
    figures = []
    for face, name in D9_FIGURES:
        picture = emoji(face)
        frames = []
        for frame, image in (("", picture), ("-hop", picture.rotate(12, resample=Image.BICUBIC))):
            path = "app/d9/%s%s.png" % (name, frame)
            write_file(os.path.join(APP, "d9", "%s%s.png" % (name, frame)), png(image))
            frames.append(path)
        figures.append(frames)
    params = {"background": "d9-bg", "box": "d9-box", "blank": "d9-blank", "machine": "d9-machine",
              "stone": "d9-stone", "window": "d9-window", "gat": "d9-gat", "nor": "d9-nor", "quaySo": "d9-spin",
              "chonDung": "d9-right", "figures": figures}
    records = [{"pheptinh": "?+3=5", "dapan": "1,2,4", "kq": "2"},
               {"pheptinh": "2+?=5", "dapan": "3,5,2", "kq": "3"},
               {"pheptinh": "?-4=6", "dapan": "2,9,10", "kq": "10"}]
    return data_game("D9", params, per_language(b, "d9", records))


def d28_button(fill, pressed):
    c = Canvas(260, 200)
    c.rounded(0.02, 0.12 if pressed else 0.02, 0.98, 0.98, 36, shade(fill, 0.7))
    c.rounded(0.02, 0.12 if pressed else 0.02, 0.98, 0.9 if not pressed else 0.96, 36, fill)
    return c.done()


@game("D28")
def game_d28(b):
    b.image("d28-bg", scene((200, 230, 255), (242, 249, 255), (160, 210, 125)), units=18)
    faces = []
    for name, fill in (("red", (235, 90, 80)), ("green", (80, 180, 95)), ("blue", (80, 130, 225))):
        b.image("d28-%s-up" % name, d28_button(fill, False))
        b.image("d28-%s-down" % name, d28_button(shade(fill, 0.85), True))
        faces.append({"nonPress": "d28-%s-up" % name, "press": "d28-%s-down" % name})
    b.audio("d28-bam", tone_wav([(330, 0.06), (660, 0.1)], 0.3))
    b.audio("d28-pop", tone_wav([(700, 0.05), (940, 0.07)], 0.3))
    params = {"background": "d28-bg", "butImgs": faces, "bam": "d28-bam", "nha": "d28-pop"}
    records = [{"nameKey": "apple", "numRight": 4, "numWrongs": [3, 6]},
               {"nameKey": "star", "numRight": 7, "numWrongs": [9, 5]},
               {"nameKey": "pencil2", "numRight": 3, "numWrongs": [2, 5]}]
    return data_game("D28", params, per_language(b, "d28", records))


def check_button():
    c = Canvas(256, 256)
    c.ellipse(0.03, 0.03, 0.97, 0.97, (70, 185, 95), outline=(255, 255, 255), width=10)
    c.line([(0.27, 0.52), (0.44, 0.7), (0.75, 0.33)], (255, 255, 255), 26)
    return c.done()


def make_number_params(b, prefix, skies):
    b.image(prefix + "-button", check_button())
    b.image(prefix + "-hand", emoji("\U0001F446"))
    b.audio(prefix + "-pick", tone_wav([(740, 0.06)]))
    return {"background": backdrops(b, prefix, skies)[0], "button": prefix + "-button",
            "hand": prefix + "-hand", "pickUp": prefix + "-pick", "appearSounds": appear_sounds(b, prefix)}


@game("D43")
def game_d43(b):
    params = make_number_params(b, "d43", (((200, 230, 255), (245, 250, 255), (170, 210, 120)),))
    b.image("d43-truck", emoji("\U0001F69A"))
    b.image("d43-basket", emoji("\U0001F9FA"))
    b.audio("d43-in", tone_wav([(200, 0.15), (260, 0.15), (320, 0.2)], 0.3))
    b.audio("d43-out", tone_wav([(320, 0.15), (260, 0.15), (200, 0.2)], 0.3))
    params.update({"truck": "d43-truck", "basket": "d43-basket", "truckIn": "d43-in", "truckOut": "d43-out"})
    records = [{"keyImg": "apple", "coSan": 1, "max": 3}, {"keyImg": "star", "coSan": 2, "max": 5},
               {"keyImg": "ball", "coSan": 0, "max": 4}]
    return data_game("D43", params, per_language(b, "d43", records))


def d44_boat():
    c = Canvas(384, 204)
    c.polygon([(0.02, 0.35), (0.98, 0.35), (0.8, 0.95), (0.2, 0.95)], (190, 110, 60))
    c.rounded(0.02, 0.3, 0.98, 0.42, 8, (150, 80, 40))
    return c.done()


def d44_sea():
    c = Canvas(480, 128)
    c.rounded(0, 0, 1, 1, 30, (70, 150, 220))
    for x in (0.1, 0.35, 0.6, 0.85):
        c.line([(x - 0.08, 0.3), (x, 0.2), (x + 0.08, 0.3)], (200, 230, 255), 5)
    return c.done()


@game("D44")
def game_d44(b):
    params = make_number_params(b, "d44", (((170, 215, 250), (230, 245, 255), (120, 180, 235)),))
    b.image("d44-boat", d44_boat())
    b.image("d44-sea", d44_sea())
    b.audio("d44-in", tone_wav([(330, 0.2), (392, 0.2)], 0.3))
    b.audio("d44-out", tone_wav([(392, 0.2), (330, 0.2)], 0.3))
    params.update({"boat": "d44-boat", "sea": "d44-sea", "boatIn": "d44-in", "boatOut": "d44-out"})
    records = [{"keyImg": "fish", "coSan": 5, "max": 3}, {"keyImg": "duck", "coSan": 6, "max": 2},
               {"keyImg": "orange", "coSan": 8, "max": 5}]
    return data_game("D44", params, per_language(b, "d44", records))


def d42_wagon(fill):
    c = Canvas(256, 176)
    c.rounded(0.02, 0.04, 0.98, 0.96, 20, fill, outline=shade(fill, 0.7), width=8)
    return c.done()


def d42_wheels():
    c = Canvas(256, 80)
    for x in (0.2, 0.8):
        c.ellipse(x - 0.16, 0.0, x + 0.16, 1.0, (60, 60, 70), outline=(170, 170, 180), width=6)
    return c.done()


@game("D42")
def game_d42(b):
    b.image("d42-engine", emoji("\U0001F682"))
    b.image("d42-wheel", disc((60, 60, 70), 128, rim=(170, 170, 180)))
    b.image("d42-wagon", d42_wagon((235, 90, 80)))
    b.image("d42-plate", card((255, 255, 255), (120, 120, 130)))
    b.image("d42-wheels", d42_wheels())
    b.audio("d42-off", tone_wav([(392, 0.2), (392, 0.2), (523, 0.4)], 0.35))
    background = backdrops(b, "d42", (((205, 232, 255), (245, 250, 255), (170, 205, 130)),))[0]
    params = {"background": background, "engine": "d42-engine", "wheel": "d42-wheel", "wagon": "d42-wagon",
              "plate": "d42-plate", "wagonWheels": "d42-wheels", "departure": "d42-off",
              "appearSounds": appear_sounds(b, "d42")}
    records = [{"dayso": "1,2,3,4,5", "phuongan": "2,4,6", "dapan": "2,4"},
               {"dayso": "3,4,5,6,7", "phuongan": "4,6,8,2", "dapan": "4,6"},
               {"dayso": "5,6,7,8,9", "phuongan": "6,7,9,3", "dapan": "6,7,9"}]
    return data_game("D42", params, per_language(b, "d42", records))


B44_COLOURS = {"red": ((0.9, 0.2, 0.2), "red", "màu đỏ"), "blue": ((0.2, 0.45, 0.9), "blue", "màu xanh dương"),
               "yellow": ((1.0, 0.82, 0.15), "yellow", "màu vàng"), "green": ((0.25, 0.7, 0.3), "green", "màu xanh lá"),
               "orange": ((1.0, 0.55, 0.1), "orange", "màu cam"), "purple": ((0.6, 0.3, 0.8), "purple", "màu tím")}


def b44_duck():
    """A white duck facing left, to be tinted by its colour."""
    c = Canvas(200, 180)
    edge = (70, 70, 80)
    c.ellipse(0.18, 0.42, 0.98, 0.96, edge)
    c.ellipse(0.2, 0.44, 0.96, 0.94, (255, 255, 255))
    c.ellipse(0.08, 0.06, 0.5, 0.52, edge)
    c.ellipse(0.1, 0.08, 0.48, 0.5, (255, 255, 255))
    c.polygon([(0.0, 0.3), (0.12, 0.24), (0.12, 0.38)], (120, 120, 120))
    c.ellipse(0.2, 0.2, 0.28, 0.29, (30, 30, 40))
    c.ellipse(0.5, 0.55, 0.8, 0.72, (225, 225, 225))
    return c.done()


def b44_pen():
    c = Canvas(330, 210)
    c.rounded(0.01, 0.01, 0.99, 0.99, 40, (255, 255, 255, 235), outline=(90, 90, 100), width=6)
    for x in (0.25, 0.5, 0.75):
        c.rounded(x - 0.01, 0.06, x + 0.01, 0.94, 2, (200, 200, 205))
    return c.done()


@game("B44")
def game_b44(b):
    b.image("b44-duck", b44_duck(), units=1.3)
    b.image("b44-pen", b44_pen(), units=4.4)
    b.audio("b44-start", tone_wav([(523, 0.08), (659, 0.08), (784, 0.15)]))
    b.audio("b44-select", tone_wav([(880, 0.05)]))
    b.audio("b44-back", tone_wav([(520, 0.08), (390, 0.12)]))
    pairs = []
    for name, (rgb, eng, vi) in B44_COLOURS.items():
        b.audio("b44-%s-eng" % name, spoken_wav(eng, "en"))
        b.audio("b44-%s-vi" % name, spoken_wav(vi, "vi"))
        pairs.append({"color": list(rgb) + [1], "clipEng": "b44-%s-eng" % name, "clipVi": "b44-%s-vi" % name})
    params = {"background": backdrops(b, "b44", (((150, 210, 250), (190, 230, 255), (110, 180, 235)),))[0],
              "pen": "b44-pen", "duck": "b44-duck", "clipStart": "b44-start", "clipSelectDuck": "b44-select",
              "clipDuckBack": "b44-back", "minTimeRandom": 1.2, "maxTimeRandom": 2.4, "poolSize": 6,
              "swimSpeed": 1.2}
    pens = (("red", "blue"), ("yellow", "green"), ("orange", "purple"))
    levels = per_language(b, "b44", [{"color": [list(B44_COLOURS[c][0]) + [1] for c in p]} for p in pens])
    for level_set in levels.values():
        level_set["colorPairs"] = pairs
    return data_game("B44", params, levels)


# B62's pipe layouts: the pipe from the source and two that lead nowhere, in world units.
B62_PIPES = {"A": [[(0, 1.8), (0, 1), (2.5, 1), (2.5, -0.2), (4.5, -0.2), (4.5, -1.7)],
                   [(-4.5, -1.7), (-4.5, 0.3), (-2.5, 0.3)], [(0, -1.7), (0, -0.6), (1.2, -0.6)]],
             "B": [[(0, 1.8), (0, 0.8), (-2, 0.8), (-2, -0.4), (-4.5, -0.4), (-4.5, -1.7)],
                   [(4.5, -1.7), (4.5, 0.4), (2.5, 0.4)], [(0, -1.7), (0, -0.8), (-1, -0.8)]],
             "C": [[(0, 1.8), (0, 1), (-3, 1), (-3, -0.3), (0, -0.3), (0, -1.7)],
                   [(-4.5, -1.7), (-4.5, -0.9), (-3.6, -0.9)], [(4.5, -1.7), (4.5, 0.5), (3, 0.5)]]}


def b62_glass():
    c = Canvas(240, 240)
    c.rounded(0.08, 0.02, 0.92, 0.98, 30, (230, 245, 255, 120), outline=(90, 130, 170), width=6)
    return c.done()


@game("B62")
def game_b62(b):
    b.image("b62-glass", b62_glass(), units=2.4)
    water = Canvas(200, 100)
    water.rounded(0.0, 0.0, 1.0, 1.0, 18, (70, 150, 230, 220))
    b.image("b62-water", water.done(), units=1.0)
    # The figure at the source: an elephant whose action sprays (its frames ship with the app).
    face = emoji("\U0001F418")
    spray = face.copy()
    spray.alpha_composite(emoji("\U0001F4A6", 96), (0, 150))
    frames = {}
    for name, image in (("idle", face), ("spray", spray)):
        write_file(os.path.join(APP, "b62", "%s.png" % name), png(image))
        frames[name] = "app/b62/%s.png" % name
    params = {"background": backdrops(b, "b62", (((200, 235, 250), (240, 250, 255), (170, 210, 150)),))[0],
              "container": "b62-glass", "water": "b62-water", "answers": [-4.5, 0, 4.5],
              "figure": {"action": [frames["spray"], frames["idle"], frames["spray"]], "idle": [frames["idle"]],
                         "actionSeconds": 1.5, "idleSeconds": 1.0},
              "pipes": [{"name": name, "lines": [[list(p) for p in line] for line in lines]}
                        for name, lines in B62_PIPES.items()]}
    records = [{"pipes": "A", "correctIdx": 3}, {"pipes": "B", "correctIdx": 1}, {"pipes": "C", "correctIdx": 2}]
    return data_game("B62", params, per_language(b, "b62", records))


@game("B69")
def game_b69(b):
    b.image("b69-frame", card((255, 255, 255), (150, 170, 210)))
    params = {"background": backdrops(b, "b69", (((255, 230, 240), (255, 248, 250), (190, 215, 160)),))[0],
              "frame": "b69-frame", "appearSounds": appear_sounds(b, "b69"), "places": 4,
              "tint": [0.45, 0.7, 1.0, 1.0]}
    levels = (("apple", ["banana", "orange", "grape"]), ("cat", ["dog", "bird", "fish"]),
              ("car", ["boat", "ball", "star"]))
    records = [{"correctImg": right, "wrongImgs": wrong} for right, wrong in levels]
    return data_game("B69", params, per_language(b, "b69", records))


@game("A13")
def game_a13(b):
    b.audio("a13-jump", tone_wav([(520, 0.06), (780, 0.06), (1040, 0.12)]))
    params = {"background": backdrops(b, "a13", (((205, 235, 255), (245, 250, 255), (170, 215, 150)),))[0],
              "jumpSound": "a13-jump"}
    levels = (("apple", "cat", "car"), ("ball", "fish", "star", "tree"), ("sun", "house", "boat", "duck", "flower"))
    return data_game("A13", params, per_language(b, "a13", [{"nameKey": list(k)} for k in levels]))


@game("A15")
def game_a15(b):
    b.image("a15-slot", card((255, 255, 255), (150, 170, 210)))
    b.audio("a15-hien", tone_wav([(660, 0.06), (990, 0.1)]))
    b.audio("a15-an", tone_wav([(880, 0.06), (440, 0.12)]))
    params = {"background": backdrops(b, "a15", (((235, 220, 255), (250, 245, 255), (190, 210, 160)),))[0],
              "slot": "a15-slot", "hien": "a15-hien", "an": "a15-an"}
    levels = (("cat", "dog", "bird", "fish"), ("apple", "banana", "orange", "grape"), ("car", "boat", "house", "tree"))
    return data_game("A15", params, per_language(b, "a15", [{"imgKeys": list(k)} for k in levels]))


# B64's shoe pictures: name and emoji.
B64_SHOES = (("sneaker", "\U0001F45F"), ("loafer", "\U0001F45E"), ("heel", "\U0001F460"), ("sandal", "\U0001F461"),
             ("boot", "\U0001F462"), ("hiking-boot", "\U0001F97E"), ("flat", "\U0001F97F"), ("ballet", "\U0001FA70"))


@game("B64")
def game_b64(b):
    shoes = []
    for name, face in B64_SHOES:
        b.image("b64-" + name, emoji(face))
        shoes.append("b64-" + name)
    shelf = Canvas(512, 32)
    shelf.rounded(0, 0, 1, 1, 6, (150, 100, 60))
    shelf.rounded(0, 0, 1, 0.35, 4, (185, 130, 80))
    b.image("b64-shelf", shelf.done())
    params = {"background": backdrops(b, "b64", (((250, 235, 215), (255, 248, 238), (215, 190, 160)),))[0],
              "shelf": "b64-shelf", "shoes": shoes, "playSounds": appear_sounds(b, "b64")}
    return data_game("B64", params, per_language(b, "b64", [{"SoLuong": n} for n in (3, 5, 7)]))


# B65's outfits: each shirt colour, its trousers a darker shade of it, so a child can see which belong together.
B65_OUTFITS = tuple((name, shirt, shade(shirt, 0.6)) for name, shirt in (
    ("red", (230, 70, 70)), ("blue", (70, 130, 230)), ("green", (80, 190, 90)), ("yellow", (250, 205, 50)),
    ("purple", (165, 95, 215)), ("orange", (250, 150, 50))))


def b65_shirt(colour):
    c = Canvas(256, 228)
    c.polygon([(0.3, 0.02), (0.0, 0.22), (0.12, 0.45), (0.24, 0.38), (0.24, 0.98), (0.76, 0.98), (0.76, 0.38),
               (0.88, 0.45), (1.0, 0.22), (0.7, 0.02), (0.6, 0.1), (0.4, 0.1)], shade(colour, 0.75))
    c.polygon([(0.32, 0.06), (0.05, 0.23), (0.14, 0.4), (0.28, 0.32), (0.28, 0.94), (0.72, 0.94), (0.72, 0.32),
               (0.86, 0.4), (0.95, 0.23), (0.68, 0.06), (0.6, 0.14), (0.4, 0.14)], colour)
    c.ellipse(0.44, 0.4, 0.56, 0.52, (255, 255, 255))
    return c.done()


def b65_trousers(colour):
    c = Canvas(256, 256)
    c.polygon([(0.18, 0.02), (0.82, 0.02), (0.9, 0.98), (0.56, 0.98), (0.5, 0.35), (0.44, 0.98), (0.1, 0.98)],
              shade(colour, 0.75))
    c.polygon([(0.22, 0.06), (0.78, 0.06), (0.85, 0.94), (0.6, 0.94), (0.5, 0.28), (0.4, 0.94), (0.15, 0.94)],
              colour)
    return c.done()


@game("B65")
def game_b65(b):
    outfits = []
    for name, shirt, trousers in B65_OUTFITS:
        b.image("b65-shirt-" + name, b65_shirt(shirt))
        b.image("b65-trousers-" + name, b65_trousers(trousers))
        outfits.append({"ao": "b65-shirt-" + name, "quan": "b65-trousers-" + name})
    params = {"background": backdrops(b, "b65", (((200, 230, 250), (240, 248, 255), (175, 210, 150)),))[0],
              "outfits": outfits}
    return data_game("B65", params, per_language(b, "b65", [{"num_humans": n} for n in (2, 3, 4)]))


# B37's shapes (English and Vietnamese names) and the cake colours of each shape's cakes.
B37_SHAPES = (("circle", "hình tròn"), ("square", "hình vuông"), ("triangle", "hình tam giác"), ("star", "ngôi sao"),
              ("heart", "trái tim"))
B37_CAKE_COLOURS = ((250, 180, 200), (255, 225, 150), (190, 140, 100), (200, 225, 250))
B37_TOPPINGS = {"circle": (230, 60, 60), "square": (70, 130, 230), "triangle": (80, 180, 90), "star": (250, 190, 30),
                "heart": (220, 70, 160)}


def tinted(picture, colour):
    """A white picture drawn in `colour`."""
    out = Image.new("RGBA", picture.size, colour + (255,))
    out.putalpha(picture.getchannel("A"))
    return out


def b37_cake(kind, body):
    c = Canvas(256, 256)
    c.ellipse(0.06, 0.78, 0.94, 0.96, (235, 235, 240), outline=(190, 190, 200), width=3)
    c.rounded(0.14, 0.36, 0.86, 0.86, 18, shade(body, 0.85))
    c.rounded(0.14, 0.3, 0.86, 0.5, 18, body)
    c.paste(tinted(shape_picture(kind), B37_TOPPINGS[kind]), 0.5, 0.62, 96)
    return c.done()


@game("B37")
def game_b37(b):
    cakes, shapes, vi_sounds, eng_sounds = [], [], {}, {}
    for kind, vi in B37_SHAPES:
        for n, body in enumerate(B37_CAKE_COLOURS):
            name = "b37-cake-%s-%d" % (kind, n + 1)
            b.image(name, b37_cake(kind, body))
            cakes.append({"name": "cake_%s%d" % (kind, n + 1), "picture": name})
        b.image("b37-icon-" + kind, tinted(shape_picture(kind), B37_TOPPINGS[kind]))
        shapes.append({"name": kind, "picture": "b37-icon-" + kind})
        b.audio("b37-vi-" + kind, spoken_wav(vi, "vi"))
        b.audio("b37-eng-" + kind, spoken_wav(kind, "en"))
        vi_sounds[kind], eng_sounds[kind] = "b37-vi-" + kind, "b37-eng-" + kind
    table = Canvas(512, 208)
    table.rounded(0.0, 0.0, 1.0, 0.82, 24, (190, 130, 80))
    table.rounded(0.02, 0.03, 0.98, 0.76, 20, (215, 160, 105))
    table.box(0.08, 0.82, 0.14, 1.0)
    table.rounded(0.08, 0.76, 0.14, 1.0, 4, (150, 100, 60))
    table.rounded(0.86, 0.76, 0.92, 1.0, 4, (150, 100, 60))
    b.image("b37-table", table.done())
    tray = Canvas(320, 140)
    tray.ellipse(0.0, 0.1, 1.0, 0.95, (170, 175, 190))
    tray.ellipse(0.06, 0.18, 0.94, 0.84, (225, 228, 238))
    b.image("b37-tray", tray.done())
    b.audio("b37-pop", tone_wav([(880, 0.05)]))
    params = {"background": backdrops(b, "b37", (((255, 235, 220), (255, 248, 240), (220, 200, 180)),))[0],
              "table": "b37-table", "tray": "b37-tray", "cakes": cakes, "shapes": shapes,
              "shapeSoundsVi": vi_sounds, "shapeSoundsEng": eng_sounds,
              "audios": ["b37-pop"] + appear_sounds(b, "b37")}
    records = [{"NameOfSpape": ["circle"]}, {"typeOfShape": [{"name": "star"}]},
               {"NameOfSpape": ["square", "heart"]}, {"typeOfShape": [{"name": "triangle"}, {"name": "circle"}]}]
    return data_game("B37", params, per_language(b, "b37", records))



def figure_frames(code, name, face, animations):
    """Frames of a skeleton stand-in drawn from an emoji: each animation a still or a little squash,
    written beside the app's other pictures (the renderer reads them by path)."""
    picture = emoji(face)
    squashed = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    low = picture.resize((picture.width, round(picture.height * 0.88)), Image.LANCZOS)
    squashed.alpha_composite(low, (0, picture.height - low.height))
    tilted = picture.rotate(12, resample=Image.BICUBIC)
    paths = {}
    for frame, image in (("", picture), ("-squash", squashed), ("-tilt", tilted)):
        write_file(os.path.join(APP, code, "%s%s.png" % (name, frame)), png(image))
        paths[frame] = "app/%s/%s%s.png" % (code, name, frame)
    still, squash, tilt = paths[""], paths["-squash"], paths["-tilt"]
    moves = {"still": [still], "hop": [still, squash, still, squash], "shake": [tilt, still, tilt, still]}
    return {anim: moves[move] for anim, move in animations.items()}


def sack(colour, size=256):
    c = Canvas(size, size)
    c.ellipse(0.08, 0.22, 0.92, 0.98, colour, outline=shade(colour, 0.7), width=6)
    c.polygon([(0.3, 0.26), (0.38, 0.08), (0.62, 0.08), (0.7, 0.26)], shade(colour, 0.85))
    c.rounded(0.26, 0.2, 0.74, 0.3, 8, shade(colour, 0.6))
    return c.done()


def basket_picture(w=300, h=220):
    c = Canvas(w, h)
    c.polygon([(0.02, 0.3), (0.98, 0.3), (0.86, 0.98), (0.14, 0.98)], (190, 130, 70))
    for k in range(1, 6):
        y = 0.3 + k * 0.11
        c.line([(0.04 + k * 0.02, y), (0.96 - k * 0.02, y)], (150, 95, 45), 3)
    c.rounded(0.0, 0.22, 1.0, 0.36, 10, (160, 105, 55))
    return c.done()


def tree_picture(crown, size=256):
    c = Canvas(size, round(size * 1.08))
    c.rounded(0.42, 0.55, 0.58, 0.99, 10, (130, 85, 50))
    c.ellipse(0.02, 0.02, 0.98, 0.72, crown, outline=shade(crown, 0.75), width=4)
    c.ellipse(0.12, 0.08, 0.5, 0.36, shade(crown, 1.15))
    return c.done()


@game("D18")
def game_d18(b):
    b.image("d18-bg", scene((255, 232, 200), (255, 248, 235), (170, 215, 120)), units=18)
    cloth = Canvas(460, 120)
    cloth.rounded(0.0, 0.0, 1.0, 1.0, 24, (235, 90, 80), outline=(255, 255, 255), width=6)
    for k in range(1, 8):
        cloth.line([(k / 8, 0.05), (k / 8, 0.95)], (255, 200, 190), 3)
    b.image("d18-cloth", cloth.done(), units=9.2)
    b.image("d18-bag", sack((225, 185, 120)))
    b.image("d18-hand", emoji("\U0001F446"))
    large, small = [], []
    for n, face in enumerate(("\U0001F34E", "\U0001F350", "\U0001F34A", "\U0001F34B", "\U0001F351")):
        large.append("d18-fruit-large-%d" % (n + 1))
        b.image(large[-1], emoji(face), units=1.05)
    for n, face in enumerate(("\U0001F353", "\U0001F352", "\U0001F347", "\U0001F34F", "\U0001F95D")):
        small.append("d18-fruit-small-%d" % (n + 1))
        b.image(small[-1], emoji(face), units=0.85)
    b.audio("d18-fall", tone_wav([(700, 0.05), (500, 0.07)], 0.3))
    mascot = figure_frames("d18", "mascot", "\U0001F43C",
                           {"opening": "hop", "right": "hop", "idle": "still", "wrong": "shake"})
    params = {"background": "d18-bg", "cloth": "d18-cloth", "bag": "d18-bag", "hand": "d18-hand",
              "fruitsLarge": large, "fruitsSmall": small, "fall": "d18-fall", "mascot": mascot}
    records = [{"result": r} for r in ([3, 2], [4, 5], [6, 8])]
    return data_game("D18", params, per_language(b, "d18", records))


@game("D35")
def game_d35(b):
    b.image("d35-bg", scene((190, 225, 255), (240, 250, 255), (140, 200, 110)), units=18)
    trees = []
    for n, crown in enumerate(((90, 170, 80), (110, 185, 70))):
        trees.append("d35-tree-%d" % (n + 1))
        b.image(trees[-1], tree_picture(crown), units=7.2)
    b.image("d35-basket", basket_picture(), units=3.0)
    b.image("d35-apple", emoji("\U0001F34E"), units=0.95)
    b.audio("d35-laugh", tone_wav([(880, 0.06), (990, 0.06), (880, 0.06), (1100, 0.1)], 0.3))
    character = figure_frames("d35", "character", "\U0001F412", {"opening": "hop", "right": "hop", "idle": "still"})
    params = {"background": "d35-bg", "trees": trees, "basket": "d35-basket", "apple": "d35-apple",
              "laugh": "d35-laugh", "appearSounds": appear_sounds(b, "d35"), "character": character}
    return data_game("D35", params, per_language(b, "d35", [{"number": n} for n in (2, 3, 5)]))


@game("D4")
def game_d4(b):
    b.image("d4-bg", scene((205, 235, 255), (245, 252, 255), (165, 215, 125)), units=18)
    b.image("d4-board", panel(260, 190))
    b.image("d4-basket", basket_picture(), units=3.2)
    items = []
    for n, face in enumerate(("\U0001F353", "\u2B50", "\U0001F41F")):
        items.append("d4-item-%d" % (n + 1))
        b.image(items[-1], emoji(face), units=0.62)
    params = {"background": "d4-bg", "board": "d4-board", "basket": "d4-basket", "items": items,
              "appearSounds": appear_sounds(b, "d4")}
    return data_game("D4", params, per_language(b, "d4", [{"num": n} for n in (2, 4, 6)]))


@game("D6")
def game_d6(b):
    b.image("d6-bg", scene((255, 236, 215), (255, 250, 240), (170, 210, 120)), units=18)
    b.image("d6-board", panel(200, 160))
    items = []
    for n, face in enumerate(("\U0001F36A", "\U0001F955", "\U0001F34C")):
        items.append("d6-item-%d" % (n + 1))
        b.image(items[-1], emoji(face), units=0.5)
    b.audio("d6-right", tone_wav([(660, 0.08), (880, 0.08), (1320, 0.12)], 0.3))
    b.audio("d6-wrong", tone_wav([(330, 0.12), (260, 0.16)], 0.3))
    characters = [figure_frames("d6", name, face, {"idle": "still", "dung": "hop", "sai": "shake"})
                  for name, face in (("bear", "\U0001F43B"), ("pig", "\U0001F437"), ("frog", "\U0001F438"))]
    params = {"background": "d6-bg", "board": "d6-board", "items": items, "right": "d6-right",
              "wrong": "d6-wrong", "appearSounds": appear_sounds(b, "d6"), "characters": characters}
    records = [{"Number": n} for n in ([1, 2, 3], [2, 4, 3], [5, 3, 4])]
    return data_game("D6", params, per_language(b, "d6", records))


def pizza_picture(size=256):
    c = Canvas(size, size)
    c.ellipse(0.02, 0.02, 0.98, 0.98, (230, 170, 90), outline=(190, 120, 60), width=6)
    c.ellipse(0.1, 0.1, 0.9, 0.9, (235, 90, 60))
    c.ellipse(0.14, 0.14, 0.86, 0.86, (255, 220, 120))
    return c.done()


def phone_picture(w=220, h=380):
    c = Canvas(w, h)
    c.rounded(0.02, 0.01, 0.98, 0.99, 30, (60, 70, 90))
    c.rounded(0.08, 0.06, 0.92, 0.94, 16, (245, 248, 255))
    return c.done()


def jar_picture(lid, topping, size=256):
    c = Canvas(size, round(size * 1.16))
    c.rounded(0.12, 0.2, 0.88, 0.98, 30, (215, 235, 245), outline=(150, 180, 200), width=6)
    c.rounded(0.18, 0.04, 0.82, 0.2, 12, lid)
    for cx, cy in ((0.36, 0.72), (0.64, 0.72), (0.5, 0.5)):
        c.paste(topping, cx, cy, round(size * 0.36))
    return c.done()


@game("D20")
def game_d20(b):
    b.image("d20-bg", scene((255, 228, 200), (255, 246, 232), (200, 170, 130), hills=False), units=18)
    b.image("d20-pizza", pizza_picture(), units=4.4)
    b.image("d20-phone", phone_picture(), units=2.8)
    b.image("d20-button", pill((60, 180, 90), w=300, h=150, picture=icon("play", (255, 255, 255), 96)))
    b.image("d20-arrow", emoji("\U0001F447"))
    jars = []
    for name, face, lid in (("tomato", "\U0001F345", (220, 60, 50)), ("mushroom", "\U0001F344", (150, 110, 80)),
                            ("corn", "\U0001F33D", (230, 190, 40))):
        b.image("d20-jar-" + name, jar_picture(lid, emoji(face)), units=1.9)
        b.image("d20-" + name, emoji(face), units=0.75)
        jars.append({"jar": "d20-jar-" + name, "topping": "d20-" + name})
    b.audio("d20-jump", tone_wav([(500, 0.06), (750, 0.08)], 0.3))
    b.audio("d20-place", tone_wav([(880, 0.05), (660, 0.07)], 0.3))
    params = {"background": "d20-bg", "pizza": "d20-pizza", "phone": "d20-phone", "button": "d20-button",
              "arrow": "d20-arrow", "jars": jars, "jump": "d20-jump", "place": "d20-place"}
    records = [{"num1": a, "num2": c} for a, c in ((2, 1), (3, 0), (2, 3))]
    return data_game("D20", params, per_language(b, "d20", records))


def d15_dots(points):
    """A dot template as data: dots "1" .. N at the points, each a disc with a circle collider and a label."""
    children = []
    for n, (x, y) in enumerate(points):
        children.append({"name": str(n + 1), "position": [x, y],
                         "components": [{"type": "sprite", "picture": "d15-dot", "size": [0.8, 0.8]},
                                        {"type": "circle", "radius": 0.4}],
                         "children": [{"name": "Label", "position": [0, 0, -0.1],
                                       "components": [{"type": "text", "fontSize": 4, "order": 2,
                                                       "color": [1, 1, 1]}]}]})
    return {"name": "Dots", "children": children}


@game("D15")
def game_d15(b):
    b.image("d15-bg", scene((215, 235, 255), (248, 252, 255), (170, 215, 130)), units=18)
    b.image("d15-dot", disc((70, 110, 200)), units=0.8)
    b.image("d15-pen", emoji("\u270F"))
    params = {"background": "d15-bg", "pen": "d15-pen"}
    shapes = [("ball", [(-2.0, -1.0), (0.0, 2.0), (2.0, -1.0)]),
              ("fish", [(-3.0, 0.0), (-0.5, 1.8), (2.5, 0.0), (-0.5, -1.8)]),
              ("star", [(0.0, 2.6), (1.6, -1.6), (-2.4, 1.0), (2.4, 1.0), (-1.6, -1.6)])]
    records = [{"SpamPos": d15_dots(points), "nameItem": key} for key, points in shapes]
    return data_game("D15", params, per_language(b, "d15", records))

# The shapes the shape games name, with their Vietnamese names.
SHAPE_NAMES = {"circle": "hình tròn", "square": "hình vuông", "triangle": "hình tam giác", "heart": "hình trái tim",
               "oval": "hình bầu dục", "rectangle": "hình chữ nhật", "diamond": "hình thoi", "star": "ngôi sao"}
SHAPE_COLOURS = {"circle": (235, 80, 70), "square": (60, 130, 230), "triangle": (250, 190, 40),
                 "heart": (235, 90, 160), "oval": (70, 180, 90), "rectangle": (150, 100, 220),
                 "diamond": (30, 180, 200), "star": (250, 140, 30)}


def shape_names(b, prefix, shapes):
    """Each shape's name spoken in both languages, as [shape, clip] pairs per language (clips named by shape
    in the game)."""
    vi, eng = [], []
    for shape in shapes:
        b.audio("%s-vi-%s" % (prefix, shape), spoken_wav(SHAPE_NAMES[shape], "vi"))
        b.audio("%s-en-%s" % (prefix, shape), spoken_wav(shape, "en"))
        vi.append([shape, "%s-vi-%s" % (prefix, shape)])
        eng.append([shape, "%s-en-%s" % (prefix, shape)])
    return vi, eng


def shape_hole(kind, size=256):
    """A shape cut into the board: dark, with a lighter rim."""
    rim = shape_picture(kind, size, (205, 170, 120))
    inner = fit(shape_picture(kind, size, (95, 70, 50)), size, 0.1)
    rim.alpha_composite(inner)
    return rim


@game("D33")
def game_d33(b):
    shapes = ("circle", "square", "triangle", "heart", "oval", "rectangle", "diamond", "star")
    b.image("d33-bg", scene((205, 235, 255), (245, 252, 255), (170, 215, 130)), units=18)
    b.image("d33-board", panel(470, 280, (250, 225, 180), (190, 140, 90)))
    holes, pieces = [], []
    for shape in shapes:
        b.image("d33-hole-" + shape, shape_hole(shape), units=2.4)
        b.image("d33-piece-" + shape, shape_picture(shape, 256, SHAPE_COLOURS[shape]), units=1.8)
        holes.append([shape, "d33-hole-" + shape])
        pieces.append([shape, "d33-piece-" + shape])
    write_file(os.path.join(APP, "d33", "ani.png"), png(emoji("\U0001F43B")))
    b.audio("d33-music", tone_wav([(392, 0.3), (494, 0.3), (587, 0.3), (494, 0.3)] * 2, 0.15))
    b.audio("d33-pop", tone_wav([(660, 0.05), (990, 0.07)], 0.3))
    vi, eng = shape_names(b, "d33", shapes)
    params = {"background": "d33-bg", "board": "d33-board", "holes": holes, "pieces": pieces,
              "character": ["app/d33/ani.png"], "music": "d33-music", "pop": "d33-pop", "namesVi": vi,
              "namesEng": eng}
    records = [{"shape1": "circle", "shape2": "square"}, {"shape1": "Triangle", "shape2": "heart"},
               {"shape1": "oval", "shape2": "rectangle"}]
    return data_game("D33", params, per_language(b, "d33", records))


@game("D34")
def game_d34(b):
    shapes = ("heart", "star", "circle", "triangle")
    b.image("d34-bg", scene((255, 240, 215), (255, 250, 240), (180, 220, 140)), units=18)
    b.image("d34-cloud", cloud())
    coloured, outlines = [], []
    for shape in shapes:
        b.image("d34-" + shape, shape_picture(shape), units=2.6)
        b.image("d34-black-" + shape, shape_picture(shape, 256, (40, 40, 45)), units=2.6)
        coloured.append([shape, "d34-" + shape])
        outlines.append("d34-black-" + shape)
    vi, eng = shape_names(b, "d34", shapes)
    params = {"background": "d34-bg", "cloud": "d34-cloud", "shapes": coloured, "outlines": outlines,
              "colors": [[0.92, 0.3, 0.28, 1]], "appearSounds": appear_sounds(b, "d34"), "namesVi": vi,
              "namesEng": eng}
    levels = per_language(b, "d34", [{"name": s} for s in shapes[:3]])
    for level_set in levels.values():
        level_set["colors"] = [[0.25, 0.55, 0.92, 1], [0.98, 0.78, 0.2, 1], [0.35, 0.75, 0.35, 1],
                               [0.65, 0.4, 0.85, 1]]
    return data_game("D34", params, levels)


@game("D30")
def game_d30(b):
    shapes = ("circle", "square", "triangle", "heart", "diamond")
    b.image("d30-bg", scene((225, 215, 255), (248, 245, 255), (175, 215, 150)), units=18)
    face = Canvas(256, 256)
    for x in (0.3, 0.62):
        face.ellipse(x, 0.3, x + 0.1, 0.44, (40, 40, 50))
    face.line([(0.32, 0.62), (0.47, 0.72), (0.64, 0.62)], (40, 40, 50), 8)
    write_file(os.path.join(APP, "d30", "face.png"), png(face.done()))
    figures = []
    for shape in shapes:
        write_file(os.path.join(APP, "d30", shape + ".png"), png(shape_picture(shape)))
        figures.append({"name": shape, "frames": ["app/d30/%s.png" % shape], "face": ["app/d30/face.png"]})
    b.audio("d30-click", tone_wav([(880, 0.06)], 0.3))
    vi, eng = shape_names(b, "d30", shapes)
    params = {"background": "d30-bg", "figures": figures, "appearSounds": appear_sounds(b, "d30"),
              "click": "d30-click", "namesVi": vi, "namesEng": eng}
    red, blue, green, yellow = [0.92, 0.3, 0.28, 1], [0.25, 0.55, 0.92, 1], [0.35, 0.75, 0.35, 1], [0.98, 0.78, 0.2, 1]
    records = [{"shapes": [{"shapeName": "circle", "colors": [red, blue]}, {"shapeName": "heart", "colors": [red]},
                           {"shapeName": "square", "colors": [green]}]},
               {"shapes": [{"shapeName": "triangle", "colors": [yellow, blue]},
                           {"shapeName": "diamond", "colors": [green, red]}, {"shapeName": "circle", "colors": [yellow]}]},
               {"shapes": [{"shapeName": "square", "colors": [red, blue, yellow]},
                           {"shapeName": "heart", "colors": [green, blue]}, {"shapeName": "diamond", "colors": [yellow]}]}]
    return data_game("D30", params, per_language(b, "d30", records))


def d23_stroke(name, anchors, closed=False):
    """A stroke of a numeral: its path (corners [x, y] or anchors with handles), its ink, its guide dots."""
    dot = {"name": "Dot", "components": [{"type": "sprite", "picture": "d23-dot", "size": [0.24, 0.24], "order": 3}]}
    return {"name": name, "children": [{"name": "Dots"}],
            "components": [{"type": "path", "anchors": anchors, "closed": closed},
                           {"type": "line", "width": 0.38, "worldSpace": True, "order": 5,
                            "color": [0.2, 0.45, 0.9, 1]},
                           {"type": "D23DashlineGenarator", "spacing": 0.45, "dotTemplate": dot}]}


def d23_numeral(name, words):
    """A stroke template: words of strokes, traced in order."""
    children, refs = [], []
    for n, strokes in enumerate(words):
        word = "Word %d" % (n + 1)
        refs.append(word)
        children.append({"name": word, "children": strokes,
                         "components": [{"type": "D23WordScript",
                                         "paths": ["%s/%s" % (word, s["name"]) for s in strokes]}]})
    return {"name": name, "position": [0, -0.3], "children": children,
            "components": [{"type": "D23TextScript", "words": refs}]}


def anchor(at, before, after):
    return {"at": at, "in": before, "out": after}


D23_NUMERALS = {
    "1": [[d23_stroke("Stroke 1", [[-0.9, 1.5], [0.2, 2.5], [0.2, -2.5]])]],
    "0": [[d23_stroke("Stroke 1", [anchor([0, 2.5], [1.1, 2.5], [-1.1, 2.5]),
                                   anchor([-1.6, 0], [-1.6, 1.4], [-1.6, -1.4]),
                                   anchor([0, -2.5], [-1.1, -2.5], [1.1, -2.5]),
                                   anchor([1.6, 0], [1.6, -1.4], [1.6, 1.4])], closed=True)]],
    "4": [[d23_stroke("Stroke 1", [[0.5, 2.5], [-1.6, -0.9], [1.6, -0.9]]),
           d23_stroke("Stroke 2", [[0.5, 1.2], [0.5, -2.5]])]],
    "7": [[d23_stroke("Stroke 1", [[-1.5, 2.5], [1.5, 2.5], [-0.4, -2.5]])]],
}


@game("D23")
def game_d23(b):
    b.image("d23-bg", scene((215, 240, 255), (248, 252, 255), (185, 225, 150)), units=18)
    b.image("d23-pen", emoji("\u270F\uFE0F"))
    b.image("d23-hand", emoji("\U0001F446"))
    b.image("d23-dot", disc((255, 170, 60)), units=0.24)
    b.audio("d23-click", tone_wav([(880, 0.05)], 0.3))
    params = {"background": "d23-bg", "pen": "d23-pen", "demoPen": "d23-hand", "click": "d23-click", "speed": 3.5}
    records = [{"Number": "1", "templates": [d23_numeral("Numeral 1", D23_NUMERALS["1"])]},
               {"Number": "0", "templates": [d23_numeral("Numeral 0", D23_NUMERALS["0"])]},
               {"Number": "4", "templates": [d23_numeral("Numeral 4", D23_NUMERALS["4"]),
                                             d23_numeral("Numeral 7", D23_NUMERALS["7"])]}]
    return data_game("D23", params, per_language(b, "d23", records))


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
    games += [("C17", 1), ("C17", 2), ("C17", 3), ("C34", 1), ("C34", 2), ("C34", 4), ("C35", 1), ("C35", 2),
              ("C35", 3)]
    games += [("C30", 1), ("C30", 2), ("D3", 1), ("D3Z", 1), ("C37", 1), ("C37", 2), ("D3", 2), ("D3Z", 2)]
    games += [("B57", 1), ("B63", 1), ("B57", 2), ("B63", 2), ("B57", 3), ("B63", 3)]
    games += [("A14", 1), ("A14", 2), ("A14", 3)]
    games += [("B46", 1), ("B46", 2), ("B46", 3)]
    games += [("B52", 1), ("B52", 2), ("B52", 3)]
    games += [("A9", 1), ("A9", 2), ("A9", 3)]
    games += [("B11", 1), ("B11", 2), ("B11", 3)]
    games += [("A13", 1), ("A13", 2), ("A13", 3), ("A15", 1), ("A15", 2), ("A15", 3)]
    games += [("B64", 1), ("B64", 2), ("B64", 3), ("B65", 1), ("B65", 2), ("B65", 3)]
    games += [("B37", 1), ("B37", 2), ("B37", 3), ("B37", 4)]
    games += [("D36", 1), ("D36", 2), ("D36", 3), ("D39", 1), ("D39", 2), ("D39", 3)]
    games += [("C32", 1), ("C32Z", 1), ("C7", 1), ("C32", 2), ("C32Z", 2), ("C7", 2)]
    games += [("A10", 1), ("B32", 1), ("B40", 1), ("B54", 1), ("A10", 2), ("B32", 2), ("B40", 2), ("B54", 2)]
    games += [("C9", 1), ("C9Z", 1), ("C9", 2), ("C9Z", 2), ("C9", 3), ("C9Z", 3)]
    games += [("C22", 1), ("C22", 2), ("C22", 3)]
    games += [("D8", 1), ("D8", 2), ("D8", 3), ("D9", 1), ("D9", 2), ("D9", 3), ("D28", 1), ("D28", 2), ("D28", 3)]
    games += [("D43", 1), ("D44", 1), ("D42", 1), ("D43", 2), ("D44", 2), ("D42", 2)]
    games += [("B44", 1), ("B62", 1), ("B69", 1), ("B44", 2), ("B62", 2), ("B69", 2)]
    games += [("D18", 1), ("D35", 1), ("D4", 1), ("D6", 1), ("D18", 2), ("D35", 2), ("D4", 2), ("D6", 2)]
    games += [("D20", 1), ("D15", 1), ("D20", 2), ("D15", 2), ("D20", 3), ("D15", 3)]
    games += [("D33", 1), ("D33", 2), ("D33", 3), ("D34", 1), ("D34", 2), ("D34", 3), ("D30", 1), ("D30", 2),
              ("D30", 3)]
    games += [("D23", 1), ("D23", 2), ("D23", 3)]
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
    games += [("C17", "What comes next", "Hình nào tiếp theo", False, "\u2753"),
              ("C34", "Fill the pattern", "Điền vào mẫu", False, "\U0001F9E9"),
              ("C35", "Picture grid", "Bảng hình", False, "\U0001F532")]
    games += [("C30", "Whose tail", "Đuôi của ai", True, "\U0001F408"),
              ("D3", "Find the numeral", "Tìm số", False, "\U0001F522"),
              ("D3Z", "Find the sign", "Tìm chữ số", False, "\U0001F50E"),
              ("C37", "Missing numbers", "Số còn thiếu", False, "\U0001F9F3")]
    games += [("B46", "Balloons", "Bóng bay", True, "\U0001F388")]
    games += [("B52", "Two pictures", "Hai bức tranh", True, "\U0001F9F8")]
    games += [("A9", "Copy the line", "Vẽ theo mẫu", False, "\u270F")]
    games += [("B11", "Feed the animals", "Cho thú ăn", True, "\U0001F955")]
    games += [("A13", "Put them back", "Đặt lại chỗ cũ", False, "\U0001F4CD"),
              ("A15", "Silhouette", "Đoán bóng hình", True, "\U0001F464")]
    games += [("B64", "Shoe pairs", "Ghép đôi giày", True, "\U0001F45F"),
              ("B65", "Dress them", "Mặc áo cho bạn", True, "\U0001F455")]
    games += [("B37", "Sort by shape", "Phân loại theo hình", True, "\U0001F370")]
    games += [("D36", "Compare groups", "So sánh nhóm", False, "\u2696\uFE0F")]
    games += [("D39", "Dot boards", "Bảng chấm", False, "\U0001F3B2")]
    games += [("C32", "Matching pictures", "Ghép hình giống nhau", False, "\U0001F5BC\uFE0F"),
              ("C32Z", "Picture match", "Ghép tranh", True, "\U0001F3AF"),
              ("C7", "Sorting", "Phân loại đồ vật", False, "\U0001F5D1\uFE0F")]
    games += [("A10", "Colour by example", "Tô màu theo mẫu", False, "\U0001F58D"),
              ("B32", "Spot the differences", "Tìm điểm khác nhau", False, "\U0001F50E"),
              ("B40", "The labelled jar", "Chiếc lọ có nhãn", True, "\U0001F3FA"),
              ("B54", "The odd one out", "Hình bị xoay", True, "\U0001F504")]
    games += [("C9", "Jigsaw", "Ghép tranh", False, "\U0001F9E9"),
              ("C9Z", "Picture jigsaw", "Ghép tranh ảnh", True, "\U0001F5BC")]
    games += [("C22", "Card order", "Xếp thứ tự thẻ", False, "\U0001F0CF")]
    games += [("D8", "Counter boxes", "Hộp đếm", False, "\U0001F534"),
              ("D9", "Equation slot machine", "Máy quay phép tính", False, "\U0001F3B0"),
              ("D28", "Count and tap", "Đếm và chọn", False, "\U0001F522")]
    games += [("D43", "Fill the basket", "Xếp vào giỏ", False, "\U0001F9FA"),
              ("D44", "Boat of pictures", "Thuyền chở hình", False, "\u26F5"),
              ("D42", "Number train", "Đoàn tàu số", False, "\U0001F682")]
    games += [("B44", "Sort by colour", "Phân loại theo màu", True, "\U0001F986"),
              ("B62", "Where the pipes lead", "Đường ống dẫn nước", False, "\U0001F6B0"),
              ("B69", "The tinted copy", "Tìm hình bị tô màu", True, "\U0001F308")]
    games += [("D18", "Count into the bag", "Đếm quả vào túi", False, "\U0001F34E"),
              ("D35", "Apples into the basket", "Hái táo vào giỏ", True, "\U0001F333"),
              ("D4", "Find the group", "Tìm nhóm đúng số", True, "\U0001F9FA"),
              ("D6", "Feed the friends", "Cho bạn ăn đúng số", True, "\U0001F43B")]
    games += [("D20", "Pizza order", "Làm bánh pizza", True, "\U0001F355"),
              ("D15", "Connect the dots", "Nối các chấm", False, "\u270F")]
    games += [("D33", "Shape sorter", "Thả hình vào lỗ", False, "\U0001F53A"),
              ("D34", "Shape sizes", "Hình to hình nhỏ", False, "\U0001F4D0"),
              ("D30", "Shape pairs", "Tìm cặp hình", True, "\U0001F537")]
    games += [("D23", "Numeral tracing", "Tập viết số", False, "\u270D\uFE0F")]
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
