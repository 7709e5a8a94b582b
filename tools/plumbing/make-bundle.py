#!/usr/bin/env python3
"""Writes the release zip: the program and the players' text, with fixed
entry times, a fixed order and no extra fields, so the same inputs give the
same bytes. Called by tools/release."""
import argparse
import hashlib
import pathlib
import time
import zipfile

# The earliest time a zip entry can carry.
ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC


def entry(name, epoch, mode):
    # Zip times are local times without a zone: UTC keeps them the same on
    # every machine. Unix attributes, so no unpacker has to guess them.
    info = zipfile.ZipInfo(name, date_time=time.gmtime(max(epoch, ZIP_EPOCH))[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 3
    info.external_attr = (0o100000 | mode) << 16
    return info


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", required=True, type=pathlib.Path)
    parser.add_argument("--readme-template", required=True, type=pathlib.Path)
    parser.add_argument("--version", required=True)
    parser.add_argument("--commit", required=True)
    parser.add_argument("--epoch", required=True, type=int, help="SOURCE_DATE_EPOCH")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    exe = args.exe.read_bytes()
    readme = args.readme_template.read_text(encoding="utf-8").format(
        version=args.version, commit=args.commit,
        exe_sha256=hashlib.sha256(exe).hexdigest())
    # Notepad on older Windows shows a text with bare line feeds as one line
    # and takes UTF-8 without a byte-order mark for the local code page.
    readme = readme.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8-sig")

    partial = args.out.with_name(args.out.name + ".partial")
    with zipfile.ZipFile(partial, "w") as bundle:
        bundle.writestr(entry("Qelmarch.exe", args.epoch, 0o755), exe, compresslevel=9)
        bundle.writestr(entry("README.txt", args.epoch, 0o644), readme, compresslevel=9)
    partial.replace(args.out)


if __name__ == "__main__":
    main()
