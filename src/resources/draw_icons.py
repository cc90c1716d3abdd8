#!/usr/bin/env python3
"""Draws the library's 16x16 type icons as Windows bitmaps (BMP files).

The files are committed; run this again only to change a picture.
Chrome, Opera and Silverlight icons are 24 bits per pixel, the Safari icon
16 bits per pixel (5-5-5), as the host expects them.
"""
import math
import struct


def write_bmp(path, pixels, bits):
    size = 16
    row_bytes = ((size * bits // 8) + 3) & ~3
    body = bytearray()
    for y in range(size - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(size):
            r, g, b = pixels(x, y)
            if bits == 24:
                row += bytes((b, g, r))
            else:
                row += struct.pack('<H', ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))
        row += b'\0' * (row_bytes - len(row))
        body += row
    info = struct.pack('<IiiHHIIiiII', 40, size, size, 1, bits, 0, len(body), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(header + info + body)


def ring(colours, background=(255, 255, 255)):
    def pixel(x, y):
        dx, dy = x - 7.5, y - 7.5
        r = math.hypot(dx, dy)
        if r > 7.5:
            return background
        if r < 3:
            return colours[-1]
        sector = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * (len(colours) - 1)) % (len(colours) - 1)
        return colours[sector]
    return pixel


def letter_o(outer, inner, background=(255, 255, 255)):
    def pixel(x, y):
        r = math.hypot((x - 7.5) / 0.8, y - 7.5)
        return outer if 4 <= r <= 7.5 else (inner if r < 4 else background)
    return pixel


def compass(x, y):
    r = math.hypot(x - 7.5, y - 7.5)
    if r > 7.5:
        return (255, 255, 255)
    if abs((x - 7.5) + (y - 7.5)) < 1.2 and x > 7:
        return (220, 30, 30)
    if abs((x - 7.5) + (y - 7.5)) < 1.2:
        return (240, 240, 240)
    return (30, 120, 230)


def diamond(x, y):
    d = abs(x - 7.5) + abs(y - 7.5)
    return (90, 90, 200) if d < 7 else (255, 255, 255)


def gear(x, y):
    r = math.hypot(x - 7.5, y - 7.5)
    teeth = math.cos(8 * math.atan2(y - 7.5, x - 7.5)) > 0
    if r < 2.5:
        return (255, 255, 255)
    if r < 5.5 or (r < 7.5 and teeth):
        return (110, 110, 110)
    return (255, 255, 255)


if __name__ == '__main__':
    write_bmp('chrome.bmp', ring([(219, 50, 54), (244, 194, 13), (60, 186, 84), (72, 133, 237)]), 24)
    write_bmp('opera.bmp', letter_o((204, 15, 22), (255, 255, 255)), 24)
    write_bmp('opera_chromium.bmp', letter_o((204, 15, 22), (255, 220, 220)), 24)
    write_bmp('safari.bmp', compass, 16)
    write_bmp('silverlight.bmp', diamond, 24)
    write_bmp('settings_group.bmp', gear, 24)
