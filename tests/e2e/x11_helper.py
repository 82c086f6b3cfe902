# The real-window tests' hands and eyes on the X server, in a few lines of
# Xlib. Started once per session (xvfb_session.bash), so that a look at the
# screen costs a request, not the start of a program. One command a line on
# stdin, one answer a line on stdout: "ok", "ok DATA" or "no WHY".
#
#   intern-motif-hints     make the atom for the "no decorations" hint exist
#                          (SDL only sets the hint when it does)
#   close WINDOW           the window system's close request (WM_DELETE_WINDOW)
#   ping WINDOW SECONDS    the window system's ping; the program answers it
#                          once it has handled every event sent to it before
#   colour X Y W H         the mean colour of that rectangle of the desktop and
#                          how much its grey levels spread: "r g b spread", 0..255
#   framed WINDOW          ok when a window manager has put the window in a
#                          frame of its own (its parent is not the root)
#   digest X Y W H         a digest of that rectangle's pixels: it changes
#                          when any of them does ("ok HEX")
#   shot X Y W H FILE      that rectangle of the desktop into FILE, a binary
#                          PPM picture (convert makes a PNG of it)
import ctypes
import hashlib
import sys
import time

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XPending.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class Image(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
               [("data", ctypes.c_void_p)] + \
               [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad",
                                                    "depth", "bytes_per_line", "bits_per_pixel")]


x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x.XGetImage.restype = ctypes.POINTER(Image)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XFree.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                         ctypes.POINTER(ctypes.c_uint)]
# A window that is gone by the time it is asked about is an answer ("no"),
# not the end of the helper (Xlib's own handler would exit).
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x.XSetErrorHandler.argtypes = [ErrorHandler]
x_errors = 0


def count_error(display, event):
    global x_errors
    x_errors += 1
    return 0


error_handler = ErrorHandler(count_error)
x.XSetErrorHandler(error_handler)

d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
root = x.XDefaultRootWindow(d)
x.XSelectInput(d, root, 1 << 19)  # SubstructureNotifyMask: where a ping's answer arrives
WM_PROTOCOLS = x.XInternAtom(d, b"WM_PROTOCOLS", 0)


def protocol_message(window, protocol, *data):
    e = Event()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = window
    e.xclient.message_type = WM_PROTOCOLS
    e.xclient.format = 32
    e.xclient.data[0] = x.XInternAtom(d, protocol, 0)
    for i, value in enumerate(data):
        e.xclient.data[1 + i] = value
    x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
    x.XFlush(d)


pings = 0


def ping(window, seconds):
    global pings
    pings += 1
    protocol_message(window, b"_NET_WM_PING", pings, window)
    answer = x.XInternAtom(d, b"_NET_WM_PING", 0)
    limit = time.monotonic() + seconds
    e = Event()
    while time.monotonic() < limit:
        while x.XPending(d):
            x.XNextEvent(d, ctypes.byref(e))
            if e.xclient.type == 33 and e.xclient.data[0] == answer and e.xclient.data[1] == pings:
                return "ok"
        time.sleep(0.02)
    return "no answer"


def read_pixels(left, top, width, height):
    """The rectangle's pixels as 32-bit words, and the words in a row; None when unreadable."""
    image = x.XGetImage(d, root, left, top, width, height, ctypes.c_ulong(-1).value, 2)  # ZPixmap
    if not image or image.contents.bits_per_pixel != 32:
        return None, 0
    row_words = image.contents.bytes_per_line // 4
    words = memoryview(ctypes.string_at(image.contents.data, row_words * 4 * height)).cast("I")
    x.XFree(image.contents.data)
    x.XFree(image)
    return words, row_words


def digest(left, top, width, height):
    words, row_words = read_pixels(left, top, width, height)
    if words is None:
        return "no pixels"
    h = hashlib.md5()
    for row in range(height):
        h.update(words[row * row_words:row * row_words + width].tobytes())
    return "ok " + h.hexdigest()


def shot(left, top, width, height, path):
    words, row_words = read_pixels(left, top, width, height)
    if words is None:
        return "no pixels"
    data = bytearray()
    for row in range(height):
        for p in words[row * row_words:row * row_words + width]:
            data += bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255))
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height) + bytes(data))
    return "ok"


def colour(left, top, width, height):
    words, row_words = read_pixels(left, top, width, height)
    if words is None:
        return "no pixels"
    step = max(1, int((width * height / 40000) ** 0.5))  # a large rectangle is sampled, not read whole
    pixels = [p for row in range(0, height, step) for p in words[row * row_words:row * row_words + width:step]]
    channels = [[(p >> shift) & 255 for p in pixels] for shift in (16, 8, 0)]
    mean = [sum(c) / len(pixels) for c in channels]
    grey = [sum(v) / 3 for v in zip(*channels)]
    average = sum(grey) / len(grey)
    spread = (sum((v - average) ** 2 for v in grey) / len(grey)) ** 0.5
    return "ok " + " ".join(str(int(v)) for v in mean + [spread])


def framed(window):
    parent, root_of, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
    if not x.XQueryTree(d, window, ctypes.byref(root_of), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return "no such window"
    if children:
        x.XFree(children)
    return "ok" if parent.value != root_of.value else "no frame"


for line in sys.stdin:
    command, *args = line.split()
    if command == "intern-motif-hints":
        x.XInternAtom(d, b"_MOTIF_WM_HINTS", 0)
        x.XFlush(d)
        answer = "ok"
    elif command == "close":
        protocol_message(int(args[0], 0), b"WM_DELETE_WINDOW", 0)  # CurrentTime
        answer = "ok"
    elif command == "ping":
        answer = ping(int(args[0], 0), float(args[1]))
    elif command == "framed":
        answer = framed(int(args[0], 0))
    elif command == "colour":
        answer = colour(*(int(v) for v in args))
    elif command == "digest":
        answer = digest(*(int(v) for v in args))
    elif command == "shot":
        answer = shot(*(int(v) for v in args[:4]), " ".join(args[4:]))
    else:
        answer = "no such command: " + command
    print(answer, flush=True)
