#!/usr/bin/env python3
"""Checks the screenshots of an AppStream metainfo file against the pictures
that are published for them, without the network.

  check-screenshots.py METAINFO FOLDER

Every <image> must be an https address whose file name is a PNG picture in
FOLDER with the width and height the image states; there must be a default
screenshot with a caption. Prints what is wrong and exits 1, else 0."""
import os
import struct
import sys
import urllib.parse
import xml.etree.ElementTree as ET

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def problems(metainfo, folder):
    found = []
    screenshots = ET.parse(metainfo).getroot().findall("./screenshots/screenshot")
    if not any(shot.get("type") == "default" for shot in screenshots):
        found.append("no default screenshot")
    for shot in screenshots:
        if shot.find("caption") is None:
            found.append("a screenshot without a caption")
        images = shot.findall("image")
        if not images:
            found.append("a screenshot without an image")
        for image in images:
            address = (image.text or "").strip()
            url = urllib.parse.urlparse(address)
            if url.scheme != "https" or not url.netloc:
                found.append("%s: not an https address" % address)
                continue
            name = os.path.basename(url.path)
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                found.append("%s: no picture %s to publish" % (address, path))
                continue
            size = png_size(path)
            stated = (int(image.get("width", "0")), int(image.get("height", "0")))
            if size is None:
                found.append("%s is not a PNG picture" % path)
            elif size != stated:
                found.append("%s is %dx%d, the metainfo says %dx%d" % ((path,) + size + stated))
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(argv[1], argv[2])
    for problem in found:
        print("screenshots: " + problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
