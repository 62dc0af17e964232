/*
 * Reads a generated C file without a compiler and collects every rule it breaks as a text, going
 * on after most faults instead of stopping at the first. Checker::Run first tests the raw bytes
 * for line ends and trigraphs, then Tokens drops comments, directives and strings, and Parse
 * gathers the remaining tokens until a top-level ";" lets EndDeclaration judge them. Declared
 * names pile up in definitions_ and externs_ in file order. That order matters: a reference after
 * "&" is looked up among the names defined so far, while externs are matched only at the end.
 */
#include "tests/support/c_source_check.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "export/c_names.h"

namespace tobrin {
namespace {

// EndDeclaration holds the tokens before the declared name against this list, and those from the
// "[" or "=" on against kInitialiserWords.
constexpr std::string_view kSpecifiers[] = {"extern",        "const",       "unsigned",
                                            "char",          "GUI_FLASH",   "GUI_FONT",
                                            "GUI_FONT_PROP", "GUI_CHARINFO"};
constexpr std::string_view kInitialiserWords[] = {"void", "GUI_FLASH", "GUI_FONTTYPE_PROP"};
// No minus sign and no dot: in "-5" or "1.5" that character is reported as an unexpected byte.
constexpr std::string_view kPunctuation = "{}[]();,=&*";

// Plain ASCII ranges, whatever the locale; a byte from 0x80 up is never part of a word.
bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// A bit-pattern macro: eight of "X" and "_".
bool IsBitPattern(std::string_view word) {
  return word.size() == 8 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c == 'X' || c == '_'; });
}

// text points into the checked source and copies nothing. Numbers and punctuation both have
// identifier false.
struct Token {
  std::string_view text;
  bool identifier = false;
};

// Good for one Run: the faults are moved out at its end and the other state is not reset. The
// source is only viewed, so it must outlive the object.
class Checker {
 public:
  explicit Checker(std::string_view source) : source_(source) {}

  std::vector<std::string> Run() {
    CheckLineEnds();
    if (source_.find("??") != std::string_view::npos) Fault("a trigraph: \"??\"");
    // Tokens finishes before the first Parse, so its faults are listed ahead of those in
    // declarations. When it gives up early, the tokens found until then are still parsed.
    for (const Token& token : Tokens()) Parse(token);
    if (depth_ != 0 || !declaration_.empty()) Fault("the file ends inside a declaration");
    // Only now are all definitions known; an extern normally stands before its definition.
    for (const std::string& name : externs_)
      if (definitions_.count(name) == 0) Fault("extern " + name + " is never defined");
    return std::move(faults_);
  }

 private:
  void Fault(std::string text) { faults_.push_back(std::move(text)); }

  void CheckLineEnds() {
    for (std::size_t i = 0; i < source_.size(); ++i) {
      const bool lineEnd = source_[i] == '\n' && i > 0 && source_[i - 1] == '\r';
      const bool lineEndStart =
          source_[i] == '\r' && i + 1 < source_.size() && source_[i + 1] == '\n';
      // Only the first bad line end is reported, and the check of the last line is then skipped.
      // "a\nb" gives byte 1.
      if ((source_[i] == '\n' && !lineEnd) || (source_[i] == '\r' && !lineEndStart))
        return Fault("a line end other than CR LF at byte " + std::to_string(i));
    }
    if (!source_.ends_with("\r\n")) Fault("the last line has no CR LF");
  }

  // The index of the CR that ends the line, or the size of the source on a last line without one.
  std::size_t LineEnd(std::size_t from) const {
    const std::size_t end = source_.find("\r\n", from);
    return end == std::string_view::npos ? source_.size() : end;
  }

  bool AtLineStart(std::size_t at) const { return at == 0 || source_[at - 1] == '\n'; }

  // Everything outside comments, preprocessor lines and the string, split into tokens.
  std::vector<Token> Tokens() {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < source_.size()) {
      const char c = source_[at];
      const std::string_view rest = source_.substr(at);
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++at;
      } else if (c == '#' && AtLineStart(at)) {
        at = LineEnd(at);
      } else if (rest.starts_with("/*")) {
        const std::size_t end = source_.find("*/", at + 2);
        if (end == std::string_view::npos) {
          Fault("a /* comment that does not end");
          return tokens;
        }
        if (source_.substr(at + 2, end - at - 2).find("/*") != std::string_view::npos)
          Fault("\"/*\" inside a comment");
        at = end + 2;
      } else if (rest.starts_with("//")) {
        const std::size_t end = LineEnd(at);
        // A backslash there would join the next line to the comment and hide its code from the
        // compiler.
        if (source_[end - 1] == '\\') Fault("a // comment that ends in \"\\\"");
        at = end;
      } else if (c == '"') {
        const std::size_t end = source_.find('"', at + 1);
        if (end == std::string_view::npos || end > LineEnd(at)) {
          Fault("a string that does not end on its line");
          return tokens;
        }
        at = end + 1;
      } else if (IsIdentifierStart(c) || IsDigit(c)) {
        // Letters after a digit stay in the same word, so "0x1F" is reported once as not decimal
        // instead of splitting into "0" and "x1F".
        std::size_t end = at;
        while (end < source_.size() && IsIdentifierChar(source_[end])) ++end;
        const std::string_view word = source_.substr(at, end - at);
        if (IsDigit(c) && !std::all_of(word.begin(), word.end(), IsDigit))
          Fault("not a decimal number: " + std::string(word));
        tokens.push_back({word, !IsDigit(c)});
        at = end;
      } else if (kPunctuation.find(c) != std::string_view::npos) {
        tokens.push_back({rest.substr(0, 1), false});
        ++at;
      } else {
        Fault("an unexpected byte " + std::to_string(static_cast<unsigned char>(c)) +
              " outside comments at byte " + std::to_string(at));
        ++at;
      }
    }
    return tokens;
  }

  // Declarations at the top level: specifiers, the declared name, then "[", "=" or ";".
  void Parse(const Token& token) {
    if (token.text == "{") ++depth_;
    if (token.text == "}") --depth_;
    if (depth_ < 0) {
      Fault("a \"}\" that closes nothing");
      // Back to 0, so that the declarations after a stray "}" are still split at their ";".
      depth_ = 0;
    }
    if (depth_ == 0 && token.text == ";") return EndDeclaration();
    declaration_.push_back(token);
  }

  void EndDeclaration() {
    // The name is the token just before the first "[" or "=", or the last token when there is
    // neither: A in "unsigned char A[8]", F in "extern const GUI_FONT F". A lone ";" leaves no
    // tokens and counts as a declaration without a name.
    const auto end = std::find_if(declaration_.begin(), declaration_.end(),
                                  [](const Token& t) { return t.text == "[" || t.text == "="; });
    if (end == declaration_.begin() || !std::prev(end)->identifier) {
      Fault("a declaration without a name");
      declaration_.clear();
      return;
    }
    const std::string name(std::prev(end)->text);
    bool isExtern = false;
    for (auto t = declaration_.begin(); t != std::prev(end); ++t) {
      if (!t->identifier || !IsOneOf(t->text, kSpecifiers))
        Fault("\"" + std::string(t->text) + "\" in front of " + name);
      isExtern = isExtern || t->text == "extern";
    }
    if (!IsUsableCIdentifier(name)) Fault("the name " + name + " is not usable");

    bool afterAmpersand = false;
    for (auto t = end; t != declaration_.end(); ++t) {
      if (t->identifier) {
        // The declaration's own name is added only after this loop, so an object cannot refer to
        // itself, nor to a name that is merely extern so far.
        const bool allowed = afterAmpersand
                                 ? definitions_.count(std::string(t->text)) != 0
                                 : IsOneOf(t->text, kInitialiserWords) || IsBitPattern(t->text);
        if (!allowed) Fault("\"" + std::string(t->text) + "\" in the declaration of " + name);
      }
      afterAmpersand = t->text == "&";
    }
    if (isExtern) {
      externs_.push_back(name);
    } else if (++definitions_[name] > 1) {
      Fault(name + " is defined twice");
    }
    declaration_.clear();
  }

  std::string_view source_;
  std::vector<std::string> faults_;
  std::vector<Token> declaration_;
  int depth_ = 0;
  // The number of definitions by name; a missing entry means not defined yet.
  std::map<std::string, int> definitions_;
  std::vector<std::string> externs_;
};

}  // namespace

std::vector<std::string> GeneratedCSourceFaults(std::string_view source) {
  return Checker(source).Run();
}

}  // namespace tobrin
