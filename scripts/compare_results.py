#!/usr/bin/env python3
"""Compares the results of two calculator builds on random expressions.

    scripts/compare_results.py OLD_ZENTARIX NEW_ZENTARIX [LINES] [SEED]

Writes LINES random infix expressions (default 20000) per data mode, runs
both binaries' `--calc` batch on them and reports every line whose result
differs. Exit status 0 when every result is the same, 1 otherwise. Meant for
changes of the evaluation path that must not change one result.
"""
import random
import subprocess
import sys

FUNCTIONS = ["sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "ln", "log",
             "sqrt", "cbrt", "abs", "exp", "exp10", "gamma", "cot", "sec", "csc", "not"]
BINARY = ["+", "-", "*", "/", "^", " mod ", " root ", " and ", " or ", " xor "]
NUMBERS = ["0", "1", "2", "3", "10", "0.5", "1.5", "30", "45", "90", "180", "1e5", "2.5e-3",
           "123456789", "1e300", "1e-300", "7", "0.1", "99", "360", "pi", "e", "Ans"]


def number(r, mode):
    if mode == "cpl" and r.random() < 0.2:
        return r.choice(["j", "2j", "0.5j", "3j"])
    if r.random() < 0.3:
        return str(round(r.uniform(-50, 50), r.randint(0, 6)))
    return r.choice(NUMBERS)


def expr(r, mode, depth=0):
    roll = r.random()
    if depth > 3 or roll < 0.3:
        text = number(r, mode)
    elif roll < 0.5:
        text = r.choice(FUNCTIONS) + "(" + expr(r, mode, depth + 1) + ")"
    elif roll < 0.6:
        text = "(" + expr(r, mode, depth + 1) + ")"
    elif roll < 0.65:
        text = "-" + expr(r, mode, depth + 1)
    elif roll < 0.7:
        text = number(r, mode) + "(" + expr(r, mode, depth + 1) + ")"
    elif roll < 0.75:
        text = "(" + expr(r, mode, depth + 1) + ")" + r.choice(["!", "^2", "^3", "%"])
    else:
        text = expr(r, mode, depth + 1) + r.choice(BINARY) + expr(r, mode, depth + 1)
    return text


def run(binary, mode, lines):
    out = subprocess.run([binary, "--calc", "--data", mode], input="\n".join(lines) + "\n",
                         capture_output=True, text=True)
    return out.stdout.splitlines()


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip())
        return 2
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 20000
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    differ = 0
    for mode in ["dec", "cpl", "polar", "hex", "bin", "oct", "vct"]:
        r = random.Random(f"{seed}-{mode}")
        lines = [expr(r, mode) for _ in range(count)]
        a, b = run(old, mode, lines), run(new, mode, lines)
        if len(a) != len(b):
            print(f"{mode}: {len(a)} result lines against {len(b)}")
            differ += 1
        for line, x, y in zip(lines, a, b):
            if x != y:
                differ += 1
                if differ <= 20:
                    print(f"{mode}: {line}\n  old {x}\n  new {y}")
        print(f"{mode}: {count} expressions compared")
    print("same results" if differ == 0 else f"{differ} results differ")
    return 0 if differ == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
