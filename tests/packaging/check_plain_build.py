#!/usr/bin/python3
"""Configures the tree as a packager does, without our presets: a release build with the distribution's flags, which
another compiler may bring. Fails when a compile command treats every warning as an error, or leaves out those flags.

check_plain_build.py CMAKE SOURCE_FOLDER"""

import json
import os
import subprocess
import sys
import tempfile

# The preprocessor's flags and the compiler's, as a distribution's packaging hands both to CMake; an error for one kind
# of warning is the packager's own choice.
FLAGS = "-Wdate-time -D_FORTIFY_SOURCE=2 -g -O2 -fstack-protector-strong -Wformat -Werror=format-security"


def main(cmake, source):
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, CXXFLAGS=FLAGS)
        configure = [cmake, "-S", source, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"]
        done = subprocess.run(configure, env=environment, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"the configuration failed:\n{done.stdout}{done.stderr}")
        with open(os.path.join(folder, "compile_commands.json"), encoding="utf-8") as file:
            commands = json.load(file)
    problems = 0
    for entry in commands:
        words = entry["command"].split()
        if "-Werror" in words or not set(FLAGS.split()) <= set(words):
            print(f"{entry['file']}: {entry['command']}", file=sys.stderr)
            problems += 1
    if not commands or problems:
        sys.exit(f"{problems} of {len(commands)} compile commands stop at any warning or lack the packager's flags")


if __name__ == "__main__":
    main(*sys.argv[1:])
