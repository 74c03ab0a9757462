#!/usr/bin/env python3
"""Fails when one target's sources could not share a unity batch because of a name.

Usage: check_anonymous_names.py SOURCE_DIR TARGET_SOURCES

TARGET_SOURCES has one line a source: TARGET<TAB>PATH (the build writes it). A unity build
compiles a batch of a target's sources as one file, so every anonymous namespace of the batch
that sits in the same namespace is one namespace. The check fails when
- two sources of a target define the same name in such an anonymous namespace (an alias to
  the same thing twice is allowed, as C++ allows it), or
- a source defines a name in an anonymous namespace that a header of the project, included by
  a source of the same target, declares in the namespace around it, and uses the name outside
  the anonymous namespace, where the two are then ambiguous.
It holds whatever the batch size, since any two sources may meet in one batch. The reading is
lexical (comments, literals and preprocessor lines removed, braces followed); it knows the
kinds of definition the project writes.
"""

import collections
import os
import re
import sys

# Left to right, so that "//" in a text or a quote in a comment is read for what it is.
LITERAL_OR_COMMENT = re.compile(
    r'\b\d[\w\']*|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'|//[^\n]*|/\*.*?\*/', re.S)
TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|\S")
CLASS_KEYS = {"class", "struct", "union", "enum"}
SKIPPED_WORDS = {"static_assert", "operator", "friend"}
# GoogleTest's printer of a type is found by its name: one overload for each type by design.
OVERLOADED_BY_DESIGN = {"PrintTo"}
Definition = collections.namedtuple("Definition", "namespace name alias path")


def replaced_literal(match):
    """A number as it is (a digit separator is no quote), a text as "", a comment as a blank."""
    found = match.group(0)
    if found[0].isdigit():
        return found
    return " " if found[0] == "/" else '""'


def uses_outside_anonymous(tokens):
    """The names used in the file outside its anonymous namespaces, unqualified."""
    used, blocks, previous = set(), [], None
    for index, token in enumerate(tokens):
        if token == "{":
            blocks.append(index > 0 and tokens[index - 1] == "namespace")
        elif token == "}" and blocks:
            blocks.pop()
        elif (re.match(r"[A-Za-z_]", token) and not any(blocks)
              and previous not in ("::", ".", "->")):
            used.add(token)
        previous = token
    return used


def tokens_of(text):
    """The tokens of the C++ text without comments, literals and preprocessor lines."""
    text = re.sub(r"\\\n", " ", text)
    text = LITERAL_OR_COMMENT.sub(replaced_literal, text)
    text = re.sub(r"^\s*#[^\n]*", " ", text, flags=re.M)
    return TOKEN.findall(text)


def skip_balanced(tokens, start, opening, closing):
    """The index after the bracket that closes the one at start."""
    depth = 0
    for index in range(start, len(tokens)):
        if tokens[index] == opening:
            depth += 1
        elif tokens[index] == closing:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(tokens)


def without_template_heads(statement):
    while statement and statement[0] == "template" and len(statement) > 1:
        statement = statement[skip_balanced(statement, 1, "<", ">"):]
    while statement[:2] == ["[", "["]:
        statement = statement[skip_balanced(statement, 0, "[", "]"):]
    return statement


def outside_brackets(statement):
    """The tokens outside parentheses and braces; an opening one stands for its group."""
    kept, depth = [], 0
    for token in statement:
        if token in ("(", "{"):
            if depth == 0:
                kept.append(token)
            depth += 1
        elif token in (")", "}"):
            depth -= 1
        elif depth == 0:
            kept.append(token)
    return kept


def declared_names(statement, body):
    """(name, alias text) of what a declaration at namespace scope defines."""
    statement = without_template_heads(statement)
    if not statement:
        return []
    if statement[0] == "using":
        if len(statement) > 2 and statement[2] == "=":
            return [(statement[1], " ".join(statement[3:]))]
        return []
    if statement[0] == "typedef":
        return [(statement[-1], " ".join(statement[1:-1]))]
    for index, token in enumerate(statement):
        if token in CLASS_KEYS and body is not None:
            scoped = token == "enum" and statement[index + 1] in ("class", "struct")
            name_at = index + 2 if scoped else index + 1
            named = name_at < len(statement) and re.match(r"[A-Za-z_]", statement[name_at])
            names = [(statement[name_at], None)] if named else []
            if token == "enum" and not scoped:
                names += [(body[i], None) for i in range(len(body))
                          if re.match(r"[A-Za-z_]", body[i]) and (i == 0 or body[i - 1] == ",")]
            return names
    angle = 0
    previous = None
    for token in statement:
        if token == "<":
            angle += 1
        elif token == ">":
            angle -= 1
        elif angle == 0 and token in ("(", "{", "=", "[", ";", ","):
            break
        if re.match(r"[A-Za-z_]", token):
            previous = token
    if previous is None or previous in SKIPPED_WORDS or re.fullmatch(r"[A-Z][A-Z0-9_]*", previous):
        return []
    return [(previous, None)]


def definitions_of(path, anonymous_only):
    """What the file defines at namespace scope: in anonymous namespaces, or in any."""
    tokens = tokens_of(open(path, encoding="utf-8", errors="replace").read())
    found = []
    scopes = []  # for each open namespace block its names, [""] for an anonymous one
    statement = []

    def record(names):
        namespaces = [name for block in scopes for name in block]
        if anonymous_only:
            if not namespaces or namespaces[-1] != "":
                return
            around = tuple(namespaces[:-1])
        else:
            around = tuple(namespaces)
        found.extend(Definition(around, name, alias, path) for name, alias in names)

    index = 0
    while index < len(tokens):
        token = tokens[index]
        if token == "namespace" and not statement:
            end = index + 1
            while end < len(tokens) and tokens[end] not in ("{", "=", ";"):
                end += 1
            if end < len(tokens) and tokens[end] == "{":
                names = [t for t in tokens[index + 1:end] if t not in ("::", "inline")]
                scopes.append(names or [""])
                index = end + 1
                continue
            end_of_alias = skip_to_semicolon(tokens, end)
            record([(tokens[index + 1], " ".join(tokens[end + 1:end_of_alias - 1]))])
            index = end_of_alias
            continue
        if token == "}" and not statement:
            if scopes:
                scopes.pop()
            index += 1
            continue
        if token == ";":
            record(declared_names(statement + [";"], None))
            statement = []
            index += 1
            continue
        if token == "{":
            end = skip_balanced(tokens, index, "{", "}")
            head = outside_brackets(without_template_heads(statement))
            is_class = any(t in CLASS_KEYS for t in head[:3]) and "=" not in head
            if not is_class and (("(" in head and "=" not in head) or head[:1] == ["extern"]):
                record(declared_names(statement, None))  # a function's body or an extern block
                statement = []
            elif is_class:
                record(declared_names(statement, tokens[index + 1:end - 1]))
                statement = ["}"]  # what follows up to ";" names no more
            else:
                statement += tokens[index:end]  # a braced initialiser
            index = end
            continue
        if token == "(":
            end = skip_balanced(tokens, index, "(", ")")
            statement += tokens[index:end]
            index = end
            continue
        statement.append(token)
        index += 1
    return found


def skip_to_semicolon(tokens, index):
    while index < len(tokens) and tokens[index] != ";":
        index += 1
    return index + 1


def project_includes(path, roots, cache):
    """The project's headers the file includes, directly or through others."""
    if path in cache:
        return cache[path]
    cache[path] = set()
    text = open(path, encoding="utf-8", errors="replace").read()
    headers = set()
    for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, flags=re.M):
        for root in [os.path.dirname(path)] + roots:
            candidate = os.path.normpath(os.path.join(root, name))
            if os.path.isfile(candidate):
                headers.add(candidate)
                headers |= project_includes(candidate, roots, cache)
                break
    cache[path] = headers
    return headers


def clashes_of_target(sources, roots, include_cache, header_cache):
    faults = []
    by_name = collections.defaultdict(list)
    headers = set()
    used_outside = {}
    for source in sources:
        for definition in definitions_of(source, anonymous_only=True):
            by_name[(definition.namespace, definition.name)].append(definition)
        headers |= project_includes(source, roots, include_cache)
        text = open(source, encoding="utf-8", errors="replace").read()
        used_outside[source] = uses_outside_anonymous(tokens_of(text))
    for (namespace, name), definitions in sorted(by_name.items()):
        files = sorted({d.path for d in definitions})
        aliases = {d.alias for d in definitions}
        if name in OVERLOADED_BY_DESIGN:
            continue
        if len(files) > 1 and not (len(aliases) == 1 and None not in aliases):
            faults.append(f"{name}: defined in an anonymous namespace of {', '.join(files)}")
    declared = collections.defaultdict(set)
    for header in headers:
        if header not in header_cache:
            header_cache[header] = definitions_of(header, anonymous_only=False)
        for definition in header_cache[header]:
            declared[(definition.namespace, definition.name)].add(header)
    for (namespace, name), definitions in sorted(by_name.items()):
        files = sorted({d.path for d in definitions if name in used_outside[d.path]})
        if (namespace, name) in declared and files:
            faults.append(f"{name}: defined in an anonymous namespace of {', '.join(files)}"
                          f" and declared in {', '.join(sorted(declared[(namespace, name)]))}")
    return faults


def main():
    source_dir, listing = sys.argv[1], sys.argv[2]
    roots = [os.path.join(source_dir, "src"), os.path.join(source_dir, "tests")]
    targets = collections.defaultdict(list)
    for line in open(listing, encoding="utf-8"):
        target, path = line.rstrip("\n").split("\t")
        if path.startswith(source_dir + os.sep):
            targets[target].append(path)
    include_cache, header_cache, failures = {}, {}, 0
    for target, sources in sorted(targets.items()):
        for fault in clashes_of_target(sources, roots, include_cache, header_cache):
            print(f"{target}: {fault}")
            failures += 1
    print(f"{len(targets)} targets, {sum(map(len, targets.values()))} sources, "
          f"{failures} clashes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
