/*
 * Checks a text by recursive descent and describes the first problem found. Problem makes a
 * checker and runs Document, which tests the encoding, then reads the root element between
 * optional comments and processing instructions. All parsing methods share the cursor At: each
 * starts at it and leaves it behind what it accepted. Errors are not thrown; Fail stores a
 * message, and callers test Failed to stop. No tree is built.
 */
#pragma once

#include <cctype>
#include <cstring>
#include <set>
#include <string>

// A strict check of well-formed XML as a namespace-aware XML reader sees the
// day files: valid UTF-8, one root element, names without ':' (a prefix would
// need a namespace), no repeated attribute, quoted attribute values without
// '<', every '&' a known entity or a character reference, matching end tags.
// Comments and processing instructions are skipped.
class XmlCheck {
public:
    // Empty when the text is well-formed, else what is wrong and where.
    static std::string Problem(const std::string& text)
    {
        XmlCheck check(text);
        check.Document();
        return check.Error;
    }

private:
    explicit XmlCheck(const std::string& text)
        : Text(text)
    {
    }

    bool Failed() const { return !Error.empty(); }
    void Fail(const std::string& what)
    {
        // The first message wins, since later ones may only follow from it. It quotes at most 40
        // bytes from the cursor.
        if (Error.empty())
            Error = what + " at byte " + std::to_string(At) + ": \"" + Text.substr(At, 40) + "\"";
    }
    bool AtText(const char* s) const { return Text.compare(At, std::strlen(s), s) == 0; }
    bool End() const { return At >= Text.size(); }
    void Spaces()
    {
        while (!End() && std::strchr(" \t\r\n", Text[At]))
            ++At;
    }
    // Skips to behind the closing text.
    void SkipPast(const char* close)
    {
        const size_t found = Text.find(close, At);
        if (found == std::string::npos) {
            Fail(std::string("missing ") + close);
            // Moving to the end lets the loop in Misc stop; with the cursor left on the opening
            // text it would find the same comment again forever.
            At = Text.size();
            return;
        }
        At = found + std::strlen(close);
    }
    void Misc()
    {
        for (;;) {
            Spaces();
            if (AtText("<?"))
                SkipPast("?>");
            else if (AtText("<!--"))
                SkipPast("-->");
            else
                return;
        }
    }

    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, whose form ValidUtf8 has already
    // checked, so they pass as name characters without being decoded.
    static bool NameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
    static bool NameChar(unsigned char c) { return NameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }
    std::string Name()
    {
        const size_t start = At;
        if (End() || !NameStart(static_cast<unsigned char>(Text[At]))) {
            Fail("not a name");
            return {};
        }
        while (!End() && NameChar(static_cast<unsigned char>(Text[At])))
            ++At;
        return Text.substr(start, At - start);
    }
    void Reference()
    {
        ++At; // '&'
        const size_t semicolon = Text.find(';', At);
        const std::string name = semicolon == std::string::npos ? "" : Text.substr(At, semicolon - At);
        bool known = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        // A character reference needs at least one digit: "#65" and "#x41" pass, while "#x" leaves
        // digits empty and fails. Only the form is checked, not the number.
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string digits = name.substr(hex ? 2 : 1);
            known = !digits.empty()
                && digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos;
        }
        if (!known) {
            // Steps back so that the message points at the '&' itself.
            --At;
            Fail("bare '&'");
            return;
        }
        At = semicolon + 1;
    }
    void Attributes()
    {
        std::set<std::string> seen;
        for (;;) {
            const size_t before = At;
            Spaces();
            if (End() || AtText("/>") || AtText(">"))
                return;
            // No space was skipped, so something touches the name or value before it, as in
            // a="1"b="2". A prefixed tag such as <x:y> also ends here, because Name stops at the
            // ':'.
            if (At == before) {
                Fail("no space before an attribute");
                return;
            }
            const std::string name = Name();
            if (Failed())
                return;
            if (!seen.insert(name).second) {
                Fail("repeated attribute " + name);
                return;
            }
            Spaces();
            if (!AtText("=")) {
                Fail("no '='");
                return;
            }
            ++At;
            Spaces();
            if (End() || (Text[At] != '"' && Text[At] != '\'')) {
                Fail("unquoted value");
                return;
            }
            const char quote = Text[At++];
            // Fail does not move the cursor, so the test of Failed is what ends this loop after a
            // bad character. The other kind of quote is ordinary text here.
            while (!End() && Text[At] != quote && !Failed()) {
                if (Text[At] == '<')
                    Fail("'<' in a value");
                else if (Text[At] == '&')
                    Reference();
                else
                    ++At;
            }
            if (End())
                Fail("unterminated value");
            if (Failed())
                return;
            ++At;
        }
    }
    // Reads one element from its '<' to behind its end tag, calling itself for each child. The
    // open names therefore live on the call stack, and nesting depth is recursion depth.
    void Element()
    {
        if (!AtText("<")) {
            Fail("no element");
            return;
        }
        ++At;
        const std::string name = Name();
        Attributes();
        if (Failed())
            return;
        if (AtText("/>")) {
            At += 2;
            return;
        }
        if (!AtText(">")) {
            Fail("unterminated tag");
            return;
        }
        ++At;
        while (!Failed()) {
            if (End()) {
                Fail("missing </" + name + ">");
                return;
            }
            // Tested before the plain "<" below, which would otherwise take an end tag for a
            // child.
            if (AtText("</")) {
                At += 2;
                // In <a><b></a> the inner call expects b but reads a, so the message names <b>,
                // the innermost open element.
                if (Name() != name)
                    Fail("end tag does not match <" + name + ">");
                Spaces();
                if (!AtText(">"))
                    Fail("unterminated end tag");
                ++At;
                return;
            }
            if (AtText("<!--"))
                SkipPast("-->");
            else if (AtText("<?"))
                SkipPast("?>");
            else if (AtText("<"))
                Element();
            else if (AtText("&"))
                Reference();
            else
                ++At;
        }
    }
    bool ValidUtf8() const
    {
        for (size_t i = 0; i < Text.size();) {
            const unsigned char c = static_cast<unsigned char>(Text[i]);
            // The high bits of the first byte give the length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE2
            // gives 3 and 0xF0 gives 4. A continuation byte such as 0x80 in first place gives 0
            // and is rejected.
            const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
            if (length == 0 || i + length > Text.size())
                return false;
            for (size_t k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(Text[i + k]) >> 6) != 0x2)
                    return false;
            }
            i += length;
        }
        return true;
    }
    void Document()
    {
        if (!ValidUtf8()) {
            Fail("not UTF-8");
            return;
        }
        Misc();
        Element();
        if (Failed())
            return;
        Misc();
        // Misc has skipped what may follow the root, so a second element or loose text is left
        // over here.
        if (!End())
            Fail("text after the root element");
    }

    // A reference, not a copy: the caller's text must outlive the checker, which exists only
    // during Problem.
    const std::string& Text;
    size_t At = 0;
    std::string Error;
};
