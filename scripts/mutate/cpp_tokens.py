"""The C++ tokens of one source file, as far as mutation needs them: identifiers, numbers,
punctuators, and the spans of comments, strings, characters and preprocessor lines skipped."""
import re
from typing import NamedTuple

# Longest first, so that "<<=" is one token and not "<" "<=".
PUNCTUATORS = sorted(
    "<=> <<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .* ## "
    "{ } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #".split(),
    key=len,
    reverse=True,
)

TOKEN = re.compile(
    r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delimiter>[^()\\\s]{0,16})\(.*?\)(?P=delimiter)")
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?[0-9](?:[eEpP][+-]|'(?=[0-9a-zA-Z])|[0-9a-zA-Z_.])*)
  | (?P<identifier>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punctuator>"""
    + "|".join(re.escape(p) for p in PUNCTUATORS)
    + r""")
  | (?P<other>.)
    """,
    re.VERBOSE | re.DOTALL,
)

# A directive runs to the end of its line, continued by a backslash at the end.
DIRECTIVE = re.compile(r"[ \t]*#(?:\\\n|[^\n])*")


class Token(NamedTuple):
    kind: str  # identifier, number, punctuator, string, char or other
    text: str
    start: int  # offset in the file
    line: int  # 1-based


def tokens_of(source: str) -> list[Token]:
    """Every token outside comments and preprocessor directives, in order."""
    found = []
    position = 0
    line = 1
    at_line_start = True
    while position < len(source):
        if at_line_start:
            directive = DIRECTIVE.match(source, position)
            if directive:
                line += directive.group().count("\n")
                position = directive.end()
                continue
        match = TOKEN.match(source, position)
        if not match:
            raise ValueError(f"cannot read the character at line {line}: {source[position]!r}")
        kind = match.lastgroup if match.lastgroup != "delimiter" else "raw"
        text = match.group()
        if kind not in ("space", "comment"):
            found.append(Token("string" if kind == "raw" else kind, text, position, line))
        newlines = text.count("\n")
        line += newlines
        at_line_start = newlines > 0 and text[text.rfind("\n") + 1:].strip() == ""
        position = match.end()
    return found
