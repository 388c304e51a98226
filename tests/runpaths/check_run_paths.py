#!/usr/bin/python3
"""Fails when a program or library that the build makes, or that an installed tree holds, names an empty or relative
folder in its run path: the loader reads such an entry from the folder in which the program is started, so a library
that anyone leaves there would run as the one who starts it.

check_run_paths.py BUILD_FOLDER"""

import os
import struct
import subprocess
import sys
import tempfile

DT_NULL, DT_STRTAB, DT_RPATH, DT_RUNPATH = 0, 5, 15, 29
PT_LOAD, PT_DYNAMIC = 1, 2


def run_paths(path):
    """The RPATH and RUNPATH entries of an ELF file, or None when it is no ELF file or has no dynamic section."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:  # 64-bit little-endian, as this machine builds
        return None
    phoff, = struct.unpack_from("<Q", data, 0x20)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x36)
    loads, dynamic = [], None
    for index in range(phnum):
        kind, _, offset, vaddr, _, filesz, _, _ = struct.unpack_from("<IIQQQQQQ", data, phoff + index * phentsize)
        if kind == PT_LOAD:
            loads.append((vaddr, offset, filesz))
        elif kind == PT_DYNAMIC:
            dynamic = (offset, filesz)
    if dynamic is None:
        return None

    def file_offset(address):
        for vaddr, offset, size in loads:
            if vaddr <= address < vaddr + size:
                return address - vaddr + offset
        raise ValueError(f"{path}: address {address:#x} lies in no loaded segment")

    entries, strtab = [], None
    for at in range(dynamic[0], dynamic[0] + dynamic[1], 16):
        tag, value = struct.unpack_from("<qQ", data, at)
        if tag == DT_NULL:
            break
        if tag == DT_STRTAB:
            strtab = file_offset(value)
        elif tag in (DT_RPATH, DT_RUNPATH):
            entries.append((("RPATH", "RUNPATH")[tag == DT_RUNPATH], value))
    paths = []
    for name, offset in entries:
        start = strtab + offset
        text = data[start:data.index(b"\0", start)].decode()
        paths.append((name, text))
    return paths


def faults_in(folder):
    faults, checked = [], 0
    for parent, folders, files in os.walk(folder):
        folders[:] = [name for name in folders if name != "CMakeFiles"]
        for name in files:
            path = os.path.join(parent, name)
            if os.path.islink(path) or not os.path.isfile(path):
                continue
            paths = run_paths(path)
            if paths is None:
                continue
            checked += 1
            for tag, text in paths:
                for entry in text.split(":"):
                    if not entry.startswith(("/", "$ORIGIN", "${ORIGIN}")):
                        faults.append(f"{path}: {tag} {text!r} has the entry {entry!r}")
    return faults, checked


def main():
    build = sys.argv[1]
    faults, checked = faults_in(build)
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        installed_faults, installed = faults_in(prefix)
    faults += installed_faults
    if checked == 0 or installed == 0:
        faults.append(f"no program or library found ({checked} in the build, {installed} installed)")
    for fault in faults:
        print(fault)
    print(f"{checked} files of the build and {installed} installed read")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
