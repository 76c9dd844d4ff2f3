#!/usr/bin/env python3
"""Holds the desktop entry and the AppStream metadata to the glossary: every language the glossary
lists has its generic name, comment and keywords in the desktop entry, and its summary, every
paragraph of the description and the screenshot's caption in the metadata; where the glossary has
the words, they are the glossary's.

With --catalogue, holds the software catalogue that appstreamcli compose made from the package to
the same: for every language the summary, the description with as many paragraphs as the English
one, and the keywords it took from the desktop entry, as a software centre reads them.

Usage: check_entries.py DESKTOP_ENTRY METAINFO GLOSSARY
       check_entries.py --catalogue CATALOGUE.xml.gz GLOSSARY
"""
import gzip
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ENGLISH_KEYWORDS = ["clock", "hands", "angle", "degrees", "time"]

faults = []


def fault(message):
    faults.append(message)


def glossary_languages(text):
    """The languages, as the glossary names them by their translation files: `de` German, ..."""
    intro = text.split("## The window")[0]
    return re.findall(r"`([a-z]{2}(?:_[A-Z]{2})?)`\s+[A-Z]", intro)


def glossary_rows(text):
    """Every table row of the glossary as {english: {language: cell}}, joining the tables that
    split the languages between them."""
    rows = {}
    header = None
    for line in text.splitlines():
        if not line.startswith("|"):
            header = None
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if cells[0] == "English":
            header = cells[1:]
        elif header and not set(cells[0]) <= set("-"):
            rows.setdefault(cells[0], {}).update(zip(header, cells[1:]))
    return rows


def desktop_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    return keys


def check_desktop_entry(keys, languages, rows):
    for language in languages:
        for key, english in (("GenericName", "Clock Hand Angle Calculator"),
                             ("Comment", "Angle between the hands of a clock")):
            shown = keys.get(f"{key}[{language}]")
            if shown != rows[english][language]:
                fault(f"desktop entry {key}[{language}] is {shown!r}, the glossary says {rows[english][language]!r}")
        keywords = keys.get(f"Keywords[{language}]", "").split(";")
        wanted = ENGLISH_KEYWORDS + [word for english in ENGLISH_KEYWORDS
                                     for word in rows[english][language].split(", ")]
        missing = [word for word in wanted if word not in keywords]
        if missing:
            fault(f"desktop entry Keywords[{language}] lacks {', '.join(missing)}")
    if any(key.startswith("Name[") for key in keys):
        fault("the desktop entry translates Name, which the glossary keeps as the product's name")


def translations(parent, tag):
    """The English element of each run of `tag` under the parent, with its translations by language."""
    runs = []
    for element in parent.findall(tag):
        if element.get(XML_LANG) is None:
            runs.append((element, {}))
        elif runs:
            runs[-1][1][element.get(XML_LANG)] = element
    return runs


def text_of(element):
    return " ".join("".join(element.itertext()).split())


RIGHT_TO_LEFT = {"ar", "he"}


def reads_from_the_right(text):
    """Whether a text's first letter with a direction is a right-to-left one, as the Unicode bidi
    algorithm takes a paragraph's direction from it (a right-to-left mark counts)."""
    for character in text:
        direction = unicodedata.bidirectional(character)
        if direction in ("R", "AL"):
            return True
        if direction == "L":
            return False
    return False


def check_writing(tag, language, text):
    """A right-to-left text must read from the right although a Latin name stands in it, and the
    Chinese and Japanese write a number with its unit as the window does (172.5度)."""
    if language in RIGHT_TO_LEFT and not reads_from_the_right(text):
        fault(f"metainfo {tag} in {language} reads from the left: {text[:40]!r}")
    if language in ("zh_CN", "ja") and re.search(r"\d 度", text):
        fault(f"metainfo {tag} in {language} sets a space between a number and 度: {text[:40]!r}")


def check_metainfo(component, languages, rows):
    summaries = translations(component, "summary")
    for language in languages:
        summary = summaries[0][1].get(language)
        expected = rows["Angle between the hands of a clock"][language]
        if summary is None or text_of(summary) != expected:
            fault(f"metainfo summary in {language} is not the glossary's {expected!r}")

    paragraphs = translations(component.find("description"), "p")
    captions = translations(component.find("screenshots/screenshot"), "caption")
    if not paragraphs:
        fault("the metainfo has no description")
    for english, translated in paragraphs + captions:
        for language in languages:
            if language not in translated:
                fault(f"metainfo {english.tag} {text_of(english)[:40]!r}... has no {language} translation")
                continue
            shown = text_of(translated[language])
            check_writing(english.tag, language, shown)
            if shown == text_of(english):
                fault(f"metainfo {english.tag} in {language} is the English text")
            # The description names the button by the word the window shows on it.
            elif "Calculate" in text_of(english) and rows["Calculate"][language] not in shown:
                fault(f"metainfo {english.tag} in {language} does not name the button "
                      f"{rows['Calculate'][language]!r}")
        unknown = set(translated) - set(languages)
        if unknown:
            fault(f"metainfo {english.tag} {text_of(english)[:40]!r}... has languages the glossary lacks: {unknown}")


def by_language(component, tag):
    return {element.get(XML_LANG): element for element in component.findall(tag)}


def check_catalogue(catalogue, languages, rows):
    with gzip.open(catalogue) as compressed:
        component = ElementTree.parse(compressed).getroot().find("component")
    if component is None:
        fault("the catalogue holds no component")
        return
    summaries = by_language(component, "summary")
    descriptions = by_language(component, "description")
    keywords = by_language(component, "keywords")
    paragraphs = len(descriptions[None].findall("p")) if None in descriptions else 0
    for language in languages:
        expected = rows["Angle between the hands of a clock"][language]
        if language not in summaries or text_of(summaries[language]) != expected:
            fault(f"the catalogue's summary in {language} is not the glossary's {expected!r}")
        shown = [text_of(p) for p in descriptions[language].findall("p")] if language in descriptions else []
        if len(shown) != paragraphs or not all(shown):
            fault(f"the catalogue's description in {language} has {len(shown)} paragraphs, not {paragraphs}")
        words = [text_of(word) for word in keywords[language].findall("keyword")] if language in keywords else []
        missing = [word for english in ENGLISH_KEYWORDS for word in rows[english][language].split(", ")
                   if word not in words]
        if missing:
            fault(f"the catalogue's keywords in {language} lack {', '.join(missing)}")


def main(arguments):
    catalogue = arguments[0] == "--catalogue"
    if len(arguments) != 3:
        sys.exit(__doc__)
    with open(arguments[2], encoding="utf-8") as glossary:
        text = glossary.read()
    languages = glossary_languages(text)
    # Fifteen at least; fewer means the list was misread, and the check would pass over the rest.
    if len(languages) < 15:
        fault(f"the glossary lists only {len(languages)} languages: {languages}")
    rows = glossary_rows(text)
    if catalogue:
        check_catalogue(arguments[1], languages, rows)
    else:
        check_desktop_entry(desktop_keys(arguments[0]), languages, rows)
        check_metainfo(ElementTree.parse(arguments[1]).getroot(), languages, rows)
    for message in faults:
        print("FAILED:", message, file=sys.stderr)
    if not faults:
        print(f"the {'catalogue' if catalogue else 'desktop entry and the metainfo'} speak"
              f"{'s' if catalogue else ''} all {len(languages)} languages: {' '.join(languages)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
