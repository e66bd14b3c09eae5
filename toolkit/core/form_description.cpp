#include "form_description.h"

#include <charconv>
#include <limits>
#include <utility>

#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"

namespace toolkit {

namespace {

// A form holds components, which hold nothing; the limit leaves room for more while keeping the
// recursive parser, and the recursive destruction of the tree it builds, far from the stack's end.
constexpr int kMaxNesting = 32;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How much of a token an error message quotes.
constexpr std::size_t kExcerptCharacters = 40;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026, in UTF-8

// Classified by hand: the <cctype> functions follow the locale, and in a single-byte locale such
// as Latin-1 they take bytes above 0x7F for letters, so one description would read differently
// from one machine to the next.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Holds for ASCII only. Bytes above 0x7F fail whether char is signed (they are negative, below the
// space) or unsigned (they are above '~').
bool IsPrintable(char c) {
  return c >= ' ' && c <= '~';
}
bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

enum class TokenKind { Identifier, Integer, String, Symbol, End };

// The text of a String token is its content, without the outer quotes and with doubled quotes
// already reduced to one. An Integer token keeps its sign and is not yet checked as a number. A
// default token is an End token, which Next relies on when the text runs out.
struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  int line = 0;
};

std::string_view Describe(const Token& t) {
  switch (t.kind) {
    case TokenKind::Identifier:
      return "a name";
    case TokenKind::Integer:
      return "a number";
    case TokenKind::String:
      return "a string";
    case TokenKind::Symbol:
      return "a symbol";
    case TokenKind::End:
      return "the end of the description";
  }
  return "something";
}

// An End token has no text to put between quotes, so it is put in words instead.
std::string Quote(const Token& t) {
  if (t.kind == TokenKind::End) return std::string(Describe(t));
  return StrCat("'", Excerpt(t.text), "'");
}

// Splits the text into tokens, skipping blanks and comments before each one. It keeps only a view,
// so the text must outlive it, while each token owns a copy of its characters. Once the text is
// used up, every further call of Next gives an End token again.
class Lexer {
 public:
  // A byte-order mark, which some editors put at the start of UTF-8 text, is not part of it.
  explicit Lexer(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
  }

  Token Next() {
    SkipBlanks();
    Token t;
    t.line = line_;
    if (pos_ >= text_.size()) return t;
    char c = text_[pos_];
    if (IsNameStart(c)) {
      t.kind = TokenKind::Identifier;
      // Dots are taken into the name, so Font.Height arrives as one token; the parser decides
      // where a dotted name may stand.
      while (pos_ < text_.size() && (IsNameChar(text_[pos_]) || text_[pos_] == '.')) {
        t.text += text_[pos_++];
      }
      // A leading dot needs no test here, since a dot cannot start a name and ends up as an
      // unexpected character.
      if (t.text.back() == '.' || t.text.find("..") != std::string::npos) {
        ThrowReadError(t.line, StrCat("'", Excerpt(t.text), "' is not a valid name"));
      }
    } else if (IsDigit(c) || c == '-' || c == '+') {
      t.kind = TokenKind::Integer;
      t.text += text_[pos_++];
      // Letters are taken along with the digits so that 12abc stays one token, which ParseValue
      // then refuses whole. Stopping at the digits would give the number 12 followed by a name.
      while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) {
        t.text += text_[pos_++];
      }
    } else if (c == '\'') {
      t.kind = TokenKind::String;
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size() || IsLineEnd(text_[pos_])) {
          ThrowReadError(t.line, "a string is not closed before the end of the line");
        }
        if (text_[pos_] == '\0') ThrowNulByte();
        if (text_[pos_] == '\'') {
          // A doubled quote has to be recognised before a closing one. 'It''s' gives It's, ''''
          // gives a single quote, and '' gives an empty string, because no further quote follows
          // its second one.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            t.text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        t.text += text_[pos_++];
      }
    } else if (c == '=' || c == ':' || c == '(' || c == ')') {
      t.kind = TokenKind::Symbol;
      t.text = std::string(1, c);
      ++pos_;
    } else if (c == '\0') {
      ThrowNulByte();
    } else if (!IsPrintable(c)) {
      // Shown by its code: the byte itself may be invisible, or half of a UTF-8 character.
      constexpr char kHex[] = "0123456789ABCDEF";
      // Converted to unsigned first, since a negative char would give a negative index into kHex.
      // For the byte 0xE2 the shift gives 14 and the mask 2, shown as E2.
      const auto byte = static_cast<unsigned char>(c);
      ThrowReadError(line_, StrCat("unexpected byte 0x", kHex[byte >> 4], kHex[byte & 0xF]));
    } else {
      ThrowReadError(line_, StrCat("unexpected character '", c, "'"));
    }
    return t;
  }

 private:
  // A NUL byte means a damaged text, so it is refused wherever it stands; quoted in a message it
  // would cut the message short wherever that is read as a C string.
  [[noreturn]] void ThrowNulByte() const {
    ThrowReadError(line_, "a NUL byte, which a description cannot hold");
  }

  static bool IsNameStart(char c) { return IsLetter(c) || c == '_'; }
  static bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (IsLineEnd(c)) {
        // CRLF is one line end; a lone CR, as old Mac text has, is one too.
        ++line_;
        ++pos_;
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      } else if (c == ' ' || c == '\t') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        // Stops in front of the line end and leaves it to the outer loop, which counts the line.
        for (; pos_ < text_.size() && !IsLineEnd(text_[pos_]); ++pos_) {
          if (text_[pos_] == '\0') ThrowNulByte();
        }
      } else {
        break;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Recursive descent over the tokens, with one function for each construct. Each function starts
// with current_ on the first token of its construct and leaves it on the token after the last.
class Parser {
 public:
  // Loads the first token, because the parsing functions look at current_ before they advance.
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  DescribedObject ParseRoot() {
    if (!IsWord("object"))
      ThrowReadError(current_.line, StrCat("expected 'object', found ", Quote(current_)));
    DescribedObject root = ParseObject(1);
    // Just one root object is accepted; only blanks and comments may follow its 'end'.
    if (current_.kind != TokenKind::End) {
      ThrowReadError(current_.line,
                     StrCat("expected the end of the description after the root 'end', found ",
                            Quote(current_)));
    }
    return root;
  }

 private:
  void Advance() { current_ = lexer_.Next(); }

  bool IsWord(std::string_view word) const {
    return current_.kind == TokenKind::Identifier && current_.text == word;
  }
  bool IsSymbol(char c) const {
    return current_.kind == TokenKind::Symbol && current_.text.size() == 1 && current_.text[0] == c;
  }

  // Takes an undotted name, as objects and classes have. The token is copied before Advance, which
  // overwrites current_.
  Token ExpectName(std::string_view what) {
    if (current_.kind != TokenKind::Identifier || current_.text.find('.') != std::string::npos) {
      ThrowReadError(current_.line, StrCat("expected ", what, ", found ", Quote(current_)));
    }
    Token t = current_;
    Advance();
    return t;
  }

  void ExpectSymbol(char c, std::string_view context) {
    if (!IsSymbol(c)) {
      ThrowReadError(current_.line,
                     StrCat("expected '", c, "' ", context, ", found ", Quote(current_)));
    }
    Advance();
  }

  // At the word 'object', which is `depth` levels deep (the root is 1).
  DescribedObject ParseObject(int depth) {
    // Tested before anything of the object is read, so level 32 is still parsed and an 'object' at
    // level 33 is refused.
    if (depth > kMaxNesting) {
      ThrowReadError(current_.line, StrCat("objects nest more than ", kMaxNesting, " deep"));
    }
    DescribedObject obj;
    obj.line = current_.line;
    Advance();
    obj.name = ExpectName("an object name after 'object'").text;
    ExpectSymbol(':', StrCat("after the object name '", Excerpt(obj.name), "'"));
    obj.class_name = ExpectName(StrCat("a class name for '", Excerpt(obj.name), "'")).text;
    // Properties and nested objects may alternate in any order. The words 'end' and 'object' are
    // tested before property names, so neither can name a property.
    for (;;) {
      if (current_.kind == TokenKind::End) {
        ThrowReadError(current_.line, StrCat("object '", Excerpt(obj.name), "' (line ", obj.line,
                                             ") has no 'end'"));
      }
      if (IsWord("end")) {
        Advance();
        return obj;
      }
      if (IsWord("object")) {
        obj.children.push_back(ParseObject(depth + 1));
        continue;
      }
      if (current_.kind != TokenKind::Identifier) {
        ThrowReadError(current_.line, StrCat("expected a property name, 'object' or 'end', found ",
                                             Quote(current_)));
      }
      // Kept in the order of the text, and a name given twice is kept twice; the reader applies
      // them in this same order.
      obj.properties.push_back(ParseProperty());
    }
  }

  // The caller has already made sure that current_ is a name. Unlike an object's name it may be
  // dotted, so ExpectName is not used.
  DescribedProperty ParseProperty() {
    DescribedProperty p;
    p.line = current_.line;
    p.name = current_.text;
    Advance();
    ExpectSymbol('=', StrCat("after the property name '", Excerpt(p.name), "'"));
    p.value = ParseValue(p.name);
    return p;
  }

  DescribedValue ParseValue(const std::string& property) {
    Token t = current_;
    switch (t.kind) {
      case TokenKind::Integer: {
        Advance();
        std::int64_t v = 0;
        std::string_view digits = t.text;
        // std::from_chars accepts a leading minus but no plus. A lone '+' leaves nothing to
        // convert and is reported below as not a whole number.
        if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // For 12abc the conversion succeeds with 12 but stops at the 'a', so the end position has
        // to be compared too. On overflow it still points past the digits, which tells a number
        // that is too large from one that also has letters after it.
        const bool whole = end == digits.data() + digits.size();
        if (ec == std::errc::result_out_of_range && whole) {
          ThrowReadError(t.line, StrCat("'", Excerpt(t.text), "' is out of range (property '",
                                        Excerpt(property), "'): a number lies within ",
                                        std::numeric_limits<std::int64_t>::min(), " to ",
                                        std::numeric_limits<std::int64_t>::max()));
        }
        if (ec != std::errc() || !whole) {
          ThrowReadError(t.line, StrCat("'", Excerpt(t.text), "' is not a whole number (property '",
                                        Excerpt(property), "')"));
        }
        return v;
      }
      case TokenKind::String:
        Advance();
        return t.text;
      case TokenKind::Identifier:
        // A property left without a value is often followed by one of these words. Taking it as
        // the value would swallow the structure of the object and move the error to a later line.
        if (t.text == "object" || t.text == "end") break;
        Advance();
        return Identifier{t.text};
      case TokenKind::Symbol:
        if (t.text == "(") return ParseList(property);
        break;
      case TokenKind::End:
        break;
    }
    ThrowReadError(t.line,
                   StrCat("expected a value for '", Excerpt(property), "', found ", Quote(t)));
  }

  // Starts at the opening parenthesis. The strings follow each other without separators, and ()
  // gives an empty list. The opening line is kept because an unclosed list is only noticed at the
  // end of the text, far from its cause.
  StringList ParseList(const std::string& property) {
    int open_line = current_.line;
    Advance();
    StringList list;
    while (!IsSymbol(')')) {
      if (current_.kind != TokenKind::String) {
        if (current_.kind == TokenKind::End) {
          ThrowReadError(current_.line, StrCat("the list of '", Excerpt(property),
                                               "' opened on line ", open_line, " is not closed"));
        }
        ThrowReadError(current_.line,
                       StrCat("the list of '", Excerpt(property),
                              "' holds quoted strings only, found ", Quote(current_)));
      }
      list.push_back(current_.text);
      Advance();
    }
    Advance();
    return list;
  }

  Lexer lexer_;
  Token current_;
};

}  // namespace

std::string Excerpt(std::string_view text) {
  // Cut between UTF-8 characters, never inside one: a character's bytes after its first are
  // 10xxxxxx.
  const auto starts_character = [](char c) {
    // The mask keeps the top two bits: 0xE2 gives 0xC0 and starts a character, while 0x82 gives
    // 0x80 and continues one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  };
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!starts_character(text[i])) continue;
    // Reached only when a 41st character begins, so a text of exactly 40 is returned whole and
    // without the ellipsis.
    if (characters == kExcerptCharacters) return StrCat(text.substr(0, i), kEllipsis);
    ++characters;
  }
  return std::string(text);
}

void ThrowReadError(int line, std::string_view what) {
  throw EReadError(StrCat("line ", line, ": ", what));
}

DescribedObject ParseFormDescription(std::string_view text) {
  return Parser(text).ParseRoot();
}

}  // namespace toolkit
