#!/usr/bin/env python3
"""Write the program's start-up code order (apps/rpglayer/startup.order).

The release program is linked with every function in a section of its own, and gold places the
sections this file lists first, in its order. The kernel maps a program's code in 64 KB runs
around each first touch, so the few hundred functions a client start-up runs, scattered among the
rules' four megabytes, would map most of them; listed, they sit together in a few runs.

    bench/startup_order.py [BUILD_DIR] [OUT]

BUILD_DIR is the release build (default build/release): its program and the link map the build
writes beside it (rpglayer.map). The program runs `client-start` on the source tree's content under
callgrind (valgrind), which names every function that ran; the map says which section holds each.
Run it again after start-up code changed much: a stale list costs memory, never behaviour.
"""
import os
import re
import subprocess
import sys
import tempfile

PREFIXES = ('', 'unlikely.', 'startup.', 'hot.')


def text_sections(map_path):
    """The input sections of the output .text, and the symbols each defines beyond its own name."""
    sections, owner = set(), {}
    in_text, current = False, None
    with open(map_path, encoding='utf-8', errors='replace') as f:
        for line in f:
            if line.startswith('.'):
                in_text = line.split()[0] == '.text'
                continue
            if not in_text:
                continue
            if line.startswith(' .'):
                current = line.split()[0]
                sections.add(current)
                continue
            # a symbol line: its address, then its name, demangled (the map names the symbols
            # other than the section's own); a section's own line gives address, size and file
            words = line.split(maxsplit=1)
            if current and len(words) == 2 and words[0].startswith('0x') and not words[1].startswith('0x'):
                owner.setdefault(words[1].strip(), current)
    return sections, owner


def functions_run(program, content):
    """The (mangled) names of the functions a client start-up runs."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'callgrind.out')
        env = dict(os.environ, RPGLAYER_CONTENT=content)
        subprocess.run(['valgrind', '--tool=callgrind', '--demangle=no', '--callgrind-out-file=' + out,
                        program, 'client-start'], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        names = set()
        with open(out, encoding='utf-8', errors='replace') as f:
            for line in f:
                # fn=(id) name, cfn=(id) name: a name is given once, with its id
                m = re.match(r'c?fn=\(\d+\) (.+)$', line)
                if m:
                    names.add(m.group(1).split("'")[0])
        return names


def demangled(names):
    out = subprocess.run(['c++filt'], input='\n'.join(names) + '\n', capture_output=True, text=True,
                         check=True).stdout.split('\n')
    return dict(zip(names, out))


def section_of(name, sections, owner, plain):
    if name.endswith('.cold'):  # the cold part of a split function
        cold = '.text.unlikely.' + name[:-len('.cold')]
        return cold if cold in sections else None
    for prefix in PREFIXES:
        s = '.text.' + prefix + name
        if s in sections:
            return s
    # an alias (a constructor's complete-object name, say): the map names it demangled
    return owner.get(plain[name])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build', 'release')
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'apps', 'rpglayer', 'startup.order')
    sections, owner = text_sections(os.path.join(build, 'rpglayer.map'))
    names = sorted(functions_run(os.path.join(build, 'rpglayer'), os.path.join(root, 'content')))
    plain = demangled(names)
    order = set()
    for name in names:
        s = section_of(name, sections, owner, plain)
        if s and s != '.text':  # the C library's objects keep one plain .text each
            # names local to the link carry a number that moves from build to build
            order.add(re.sub(r'\.lto_priv\.\d+', '.lto_priv.*', s))
    with open(out, 'w', encoding='utf-8') as f:
        f.write('# The code sections a client start-up runs, placed first in the program'
                ' (written by bench/startup_order.py).\n')
        for s in sorted(order):
            f.write(s + '\n')
    print(f'{out}: {len(order)} sections')


if __name__ == '__main__':
    main()
