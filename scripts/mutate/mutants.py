"""The mutants that one C++ file allows: relational, arithmetic and constant replacements of single
tokens, and the deletion of statements, calls and returned values inside function bodies."""
import hashlib
import re
from typing import NamedTuple

from cpp_tokens import Token, tokens_of


class Mutant(NamedTuple):
    path: str  # relative to the source tree
    start: int  # offset of the replaced text
    end: int
    original: str
    replacement: str
    kind: str  # relational, arithmetic, constant, statement, call or return-value
    line: int

    @property
    def identity(self) -> str:
        """Stable while the mutated line and its place in the file's text stay the same."""
        text = f"{self.path}\0{self.start}\0{self.original}\0{self.replacement}"
        return hashlib.sha1(text.encode()).hexdigest()[:10]

    def applied_to(self, source: str) -> str:
        return source[:self.start] + self.replacement + source[self.end:]


RELATIONAL = {
    "<": ["<=", ">="],
    "<=": ["<", ">"],
    ">": [">=", "<="],
    ">=": [">", "<"],
    "==": ["!="],
    "!=": ["=="],
}
ARITHMETIC = {
    "+": ["-"],
    "-": ["+"],
    "*": ["/"],
    "/": ["*"],
    "++": ["--"],
    "--": ["++"],
    "<<": [">>"],
    ">>": ["<<"],
    "&": ["|"],
    "|": ["&"],
    "+=": ["-="],
    "-=": ["+="],
    "*=": ["/="],
    "/=": ["*="],
    "<<=": [">>="],
    ">>=": ["<<="],
    "&=": ["|="],
    "|=": ["&="],
}
# Taken as binary only after an operand: elsewhere "*" and "&" declare pointers and references or
# dereference and take addresses.
BINARY_ONLY = {"*", "/", "&", "|", "<<", ">>", "*=", "/=", "&=", "|=", "<<=", ">>="}

KEYWORDS = set(
    """alignas alignof auto bool break case catch char char8_t char16_t char32_t class const
    consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
    delete do double dynamic_cast else enum explicit export extern float for friend goto if inline
    int long mutable namespace new noexcept operator private protected public register
    reinterpret_cast return short signed sizeof static static_assert static_cast struct switch
    template this thread_local throw try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while""".split()
)
OPERAND_KEYWORDS = {"this", "true", "false", "nullptr"}
TEMPLATE_KEYWORDS = {"template", "static_cast", "const_cast", "reinterpret_cast", "dynamic_cast"}
# A "<" that meets one of these before its ">" compares.
NOT_IN_TEMPLATE_ARGUMENTS = {";", "{", "}", "&&", "||", "?", "=", "return", "<=", ">=", "==", "!="}
STATEMENT_KEYWORDS = {"break", "continue", "throw", "goto"}
CONTROL_KEYWORDS = {"if", "for", "while", "switch", "catch"}
DECLARATION_WORDS = {"const", "constexpr", "static", "thread_local", "volatile", "auto", "using",
                     "typedef", "struct", "class", "enum", "namespace", "static_assert", "template"}
BUILTIN_TYPES = {"bool", "char", "char8_t", "char16_t", "char32_t", "double", "float", "int",
                 "long", "short", "signed", "unsigned", "void", "wchar_t"}
FUNCTION_QUALIFIERS = {"const", "noexcept", "override", "final", "mutable"}
INTEGER = re.compile(r"(0[xX][0-9a-fA-F']+|0[bB][01']+|[0-9][0-9']*)([uUlLzZ]*)$")


def _looks_like_type(tokens: list[Token], index: int) -> bool:
    """Whether the identifier at index names a type, by the code's naming: types in CamelCase or
    ending in _t, or a name qualified by a namespace (std::string); constants are kCamelCase and
    macros or the count's N and M all capitals."""
    name = tokens[index].text
    if name in BUILTIN_TYPES:
        return True
    if name in KEYWORDS:
        return name not in OPERAND_KEYWORDS
    if name.endswith("_t"):
        return True
    if index > 0 and tokens[index - 1].text == "::":
        return True
    if re.fullmatch(r"k[A-Z]\w*", name) or re.fullmatch(r"[A-Z0-9_]+", name):
        return False
    return name[0].isupper()


def _is_after_operand(tokens: list[Token], index: int, closers: set[int]) -> bool:
    if index == 0:
        return False
    previous = tokens[index - 1]
    if previous.kind in ("number", "string", "char"):
        return True
    if previous.kind == "identifier":
        return not _looks_like_type(tokens, index - 1)
    return previous.text in (")", "]") and (index - 1) not in closers


def _joins_a_string(tokens: list[Token], index: int) -> bool:
    """A "+" beside a string literal joins texts: "-" there would not compile."""
    neighbours = tokens[max(index - 1, 0):index + 2]
    return tokens[index].text == "+" and any(t.kind == "string" for t in neighbours)


def _template_brackets(tokens: list[Token]) -> set[int]:
    """The indices of the "<", ">" and ">>" tokens that open and close template arguments."""
    brackets = set()
    for index, token in enumerate(tokens):
        if token.text != "<" or index == 0 or index in brackets:
            continue
        previous = tokens[index - 1]
        if previous.kind != "identifier" or (
            previous.text in KEYWORDS and previous.text not in TEMPLATE_KEYWORDS
        ):
            continue
        closers = _closing_brackets(tokens, index)
        if closers:
            brackets.update([index, *closers])
    return brackets


def _closing_brackets(tokens: list[Token], opening: int) -> list[int]:
    depth, parentheses, inner = 1, 0, []
    for index in range(opening + 1, min(len(tokens), opening + 60)):
        text = tokens[index].text
        if text in ("(", "["):
            parentheses += 1
        elif text in (")", "]"):
            if parentheses == 0:
                return []
            parentheses -= 1
        elif parentheses == 0 and text in NOT_IN_TEMPLATE_ARGUMENTS:
            return []
        elif parentheses == 0 and text == "<" and tokens[index - 1].kind == "identifier":
            depth += 1
            inner.append(index)
        elif parentheses == 0 and text in (">", ">>"):
            depth -= len(text)
            inner.append(index)
            if depth <= 0:
                return inner
    return []


def _skipped_spans(tokens: list[Token]) -> set[int]:
    """Tokens that no mutant touches: static_asserts, attributes, and the operator after
    "operator"."""
    skipped = set()
    for index, token in enumerate(tokens):
        if token.text == "operator" and index + 1 < len(tokens):
            skipped.add(index + 1)
        elif token.text == "static_assert" or (
            token.text == "[" and index + 1 < len(tokens) and tokens[index + 1].text == "["
        ):
            end = _matching(tokens, index + 1)
            skipped.update(range(index, end + 1))
    return skipped


def _matching(tokens: list[Token], opening: int) -> int:
    pairs = {"(": ")", "[": "]", "{": "}"}
    closer, depth = pairs[tokens[opening].text], 0
    for index in range(opening, len(tokens)):
        if tokens[index].text == tokens[opening].text:
            depth += 1
        elif tokens[index].text == closer:
            depth -= 1
            if depth == 0:
                return index
    return len(tokens) - 1


def _integer_replacements(text: str) -> list[str]:
    match = INTEGER.match(text)
    if not match:
        return []
    digits, suffix = match.group(1).replace("'", ""), match.group(2)
    value = int(digits, 0) if not re.fullmatch(r"0[0-7]+", digits) else int(digits, 8)
    values = [1] if value == 0 else [0, 2] if value == 1 else [value + 1, value - 1]
    if digits.lower().startswith("0x"):
        shown = [f"{digits[:2]}{v:{'X' if digits[2:].isupper() else 'x'}}" for v in values]
    else:
        shown = [str(v) for v in values]
    return [text + suffix for text in shown]


def _token_mutants(path: str, tokens: list[Token]) -> list[Mutant]:
    brackets = _template_brackets(tokens)
    skipped = _skipped_spans(tokens)
    found = []
    for index, token in enumerate(tokens):
        if index in skipped or index in brackets:
            continue
        choices = []
        if token.text in RELATIONAL:
            choices = [(r, "relational") for r in RELATIONAL[token.text]]
        elif token.text in ARITHMETIC and not _joins_a_string(tokens, index):
            if token.text not in BINARY_ONLY or _is_after_operand(tokens, index, brackets):
                choices = [(r, "arithmetic") for r in ARITHMETIC[token.text]]
        elif token.kind == "number":
            choices = [(r, "constant") for r in _integer_replacements(token.text)]
        elif token.text in ("true", "false"):
            choices = [("false" if token.text == "true" else "true", "constant")]
        for replacement, kind in choices:
            end = token.start + len(token.text)
            found.append(Mutant(path, token.start, end, token.text, replacement, kind, token.line))
    return found


class _StatementFinder:
    """Walks the braces, telling function bodies from classes, namespaces and initialisers, and
    collects the simple statements of the bodies: those that end in ";" and declare nothing."""

    def __init__(self, path: str, source: str, tokens: list[Token]):
        self.path, self.source, self.tokens = path, source, tokens
        self.found: list[Mutant] = []

    def run(self) -> list[Mutant]:
        self._declarations(0)
        return self.found

    def _declarations(self, index: int) -> int:
        """File, namespace or class level, up to the closing brace; returns the index after it."""
        start = index
        while index < len(self.tokens):
            text = self.tokens[index].text
            if text == "}":
                return index + 1
            if text == ";":
                start = index + 1
            elif text == "{":
                words = {t.text for t in self.tokens[start:index]}
                if index > 0 and self._ends_a_function_head(index):
                    index = self._body(index + 1)
                    start = index
                    continue
                if words & {"namespace", "class", "struct", "union"} or (
                    "extern" in words and "enum" not in words
                ):
                    index = self._declarations(index + 1)
                    continue
                index = _matching(self.tokens, index)
            elif text in ("(", "["):
                index = _matching(self.tokens, index)
            index += 1
        return index

    def _ends_a_function_head(self, brace: int) -> bool:
        index = brace - 1
        while index > 0 and self.tokens[index].text in FUNCTION_QUALIFIERS:
            index -= 1
        return self.tokens[index].text == ")"

    def _body(self, index: int, in_lambda: bool = False) -> int:
        """Statements up to the body's closing brace; returns the index after it. A lambda's
        returned value is kept: its type is deduced from it."""
        start = index
        while index < len(self.tokens):
            text = self.tokens[index].text
            if text == "}":
                return index + 1
            if index == start and text == "{":
                index = self._body(index + 1, in_lambda)
                start = index
                continue
            if index == start and text in CONTROL_KEYWORDS:
                if self.tokens[index + 1].text == "constexpr":
                    index += 1
                index = _matching(self.tokens, index + 1) + 1
                start = index
                continue
            if index == start and text in ("else", "do", "try"):
                start = index = index + 1
                continue
            if index == start and text in ("case", "default"):
                while self.tokens[index].text != ":":
                    index += 1
                start = index = index + 1
                continue
            if text == ";":
                self._statement(start, index, in_lambda)
                start = index + 1
            elif text == "{":
                index = self._lambda_or_initialiser(index)
                continue
            elif text in ("(", "["):
                index = self._inner(index)
                continue
            index += 1
        return index

    def _inner(self, opening: int) -> int:
        """Parentheses or brackets inside a statement, with the lambdas that they may hold."""
        closer = {"(": ")", "[": "]"}[self.tokens[opening].text]
        index = opening + 1
        while index < len(self.tokens) and self.tokens[index].text != closer:
            text = self.tokens[index].text
            if text == "{":
                index = self._lambda_or_initialiser(index)
            elif text in ("(", "["):
                index = self._inner(index)
            else:
                index += 1
        return index + 1

    def _lambda_or_initialiser(self, brace: int) -> int:
        if self.tokens[brace - 1].text in (")", "]", "mutable"):
            return self._body(brace + 1, in_lambda=True)
        return _matching(self.tokens, brace) + 1

    def _statement(self, start: int, semicolon: int, in_lambda: bool) -> None:
        if semicolon <= start:
            return
        first = self.tokens[start]
        statement_tokens = self.tokens[start:semicolon]
        end = self.tokens[semicolon].start + 1
        if first.text == "return":
            if semicolon > start + 1 and not in_lambda:
                self._add(start, end, "return {};", "return-value")
            return
        if first.text in STATEMENT_KEYWORDS:
            self._add(start, end, "{}", "statement")
            return
        if first.text in KEYWORDS or self._declares(start, semicolon):
            return
        is_call = statement_tokens[-1].text == ")" and not any(
            t.text in ("=", "+=", "-=", "*=", "/=", "|=", "&=", "<<=", ">>=", "++", "--")
            for t in statement_tokens
        )
        self._add(start, end, "{}", "call" if is_call else "statement")

    def _declares(self, start: int, semicolon: int) -> bool:
        """Whether the statement begins with a type and a name: "T x ...", "a::B<C>& x ..."."""
        index = start
        if self.tokens[index].text in DECLARATION_WORDS:
            return True
        if self.tokens[index].kind != "identifier":
            return False
        while index < semicolon:
            index += 1
            text = self.tokens[index].text if index < semicolon else ";"
            if text == "::":
                index += 1
            elif text == "<":
                closers = _closing_brackets(self.tokens, index)
                if not closers:
                    return False
                index = closers[-1]
            elif text in ("*", "&", "&&"):
                continue
            else:
                return self.tokens[index].kind == "identifier"
        return False

    def _add(self, start: int, end: int, replacement: str, kind: str) -> None:
        begin = self.tokens[start].start
        original = self.source[begin:end]
        # The same lines as before, so that every line number after it stays.
        replacement += "\n" * original.count("\n")
        line = self.tokens[start].line
        self.found.append(Mutant(self.path, begin, end, original, replacement, kind, line))


def mutants_of(path: str, source: str) -> list[Mutant]:
    """Every mutant of the file, in the order of the text."""
    tokens = tokens_of(source)
    found = _token_mutants(path, tokens) + _StatementFinder(path, source, tokens).run()
    return sorted(found, key=lambda m: (m.start, m.replacement))
