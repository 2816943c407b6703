#!/usr/bin/env python3
"""Compares the results of two calculator builds on random expressions.

    scripts/compare_results.py OLD_ZENTARIX NEW_ZENTARIX [LINES] [SEED] [KEYED] [--OPTION VALUE...]

Writes LINES random infix expressions (default 20000) per data mode, runs
both binaries' `--calc` batch on them and reports every line whose result
differs. Then KEYED code texts (default 300) per mode written as the keys
write them (one token per digit, SI prefixes, degree-minute-second units)
go through `--eval`, one process each. Options such as --precision 14 or
--scientific are handed to both binaries. Exit status 0 when every result is the same, 1 otherwise. Meant for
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


# Operator codes of the keys the keyed texts use.
KEY_BINARY = [1, 2, 3, 4, 12, 15]
KEY_POSTFIX = [6, 7, 8, 9, 10, 11, 13, 14]
KEY_PREFIX = [16, 17, 24, 25, 26, 27, 30, 18, 19]
KEY_SUFFIX = [92, 95, 98, 100, 102, 87]


def keyed_number(r, mode):
    roll = r.random()
    if roll < 0.1:
        return ":DG16"
    if roll < 0.15:
        return ":De"
    if roll < 0.2:
        return ":A10"
    digits = "".join(":D" + d for d in str(r.randint(0, 9999)))
    if r.random() < 0.3:
        digits += ":D." + "".join(":D" + d for d in str(r.randint(0, 99)))
    if mode == "cpl" and r.random() < 0.2:
        digits += ":Dj"
    roll = r.random()
    if roll < 0.1:
        digits += r.choice([":DG16", ":De"])  # 2 pi: a product of neighbours
        if r.random() < 0.5:
            digits += ":D" + str(r.randint(0, 9))  # 12 pi 3: refused
    elif roll < 0.15:
        digits = r.choice([":DG16", ":De"]) + digits
    return digits


def keyed(r, mode, depth=0):
    roll = r.random()
    if depth > 3 or roll < 0.3:
        text = keyed_number(r, mode)
        if r.random() < 0.1:
            text += f":O{r.choice(KEY_SUFFIX)}"
    elif roll < 0.45:
        text = f":O{r.choice(KEY_PREFIX)}:O36" + keyed(r, mode, depth + 1) + ":O37"
    elif roll < 0.55:
        text = ":O36" + keyed(r, mode, depth + 1) + ":O37"
    elif roll < 0.65:
        text = keyed(r, mode, depth + 1) + f":O{r.choice(KEY_POSTFIX)}"
    elif roll < 0.7:
        text = keyed_number(r, mode) + ":O36" + keyed(r, mode, depth + 1) + ":O37"
    else:
        text = keyed(r, mode, depth + 1) + f":O{r.choice(KEY_BINARY)}" + keyed(r, mode, depth + 1)
    return text


OPTIONS = []


def evaluate(binary, mode, code):
    out = subprocess.run([binary, "--eval", code, "--data", mode] + OPTIONS, capture_output=True, text=True)
    return out.stdout + f"exit {out.returncode}"


def run(binary, mode, lines):
    out = subprocess.run([binary, "--calc", "--data", mode] + OPTIONS, input="\n".join(lines) + "\n",
                         capture_output=True, text=True)
    return out.stdout.splitlines()


def main():
    first_option = next((i for i, a in enumerate(sys.argv) if a.startswith("--")), len(sys.argv))
    OPTIONS.extend(sys.argv[first_option:])
    sys.argv = sys.argv[:first_option]
    if len(sys.argv) < 3:
        print(__doc__.strip())
        return 2
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 20000
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    keyed_count = int(sys.argv[5]) if len(sys.argv) > 5 else 300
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
        r = random.Random(f"{seed}-{mode}-keys")
        for _ in range(keyed_count if mode in ("dec", "cpl", "hex", "vct") else 0):
            code = keyed(r, mode)
            x, y = evaluate(old, mode, code), evaluate(new, mode, code)
            if x != y:
                differ += 1
                if differ <= 20:
                    print(f"{mode}: {code}\n  old {x}\n  new {y}")
        print(f"{mode}: {count} expressions and {keyed_count} keyed texts compared")
    print("same results" if differ == 0 else f"{differ} results differ")
    return 0 if differ == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
