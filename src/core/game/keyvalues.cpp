/*
 * Parses Valve's text format of nested keys and values into a tree of KeyValue entries. Tokens
 * cuts the bytes into tokens one at a time, and readBlock consumes them recursively, one call for
 * each open block. Both share a single reading position, so a nested call leaves the stream just
 * behind its closing brace. Any malformed part fails the whole parse, and a partial tree is never
 * returned.
 */
#include "game/keyvalues.h"

#include "files/filenames.h"

namespace veltram {

namespace {

// Deeper files are no Steam file; the limit also bounds the parser's own stack.
constexpr int MaxDepth = 32;

class Tokens {
public:
    // Keeps a reference to the bytes, which must outlive this object. A UTF-8 byte-order mark is
    // skipped, as it would otherwise become part of the first key.
    explicit Tokens(const QByteArray& text) : text_(text) {
        if (text_.startsWith("\xEF\xBB\xBF"))
            at_ = 3;
    }

    enum class Kind { End, Text, Open, Close, Condition, Bad };

    // The next token; a Text token's text is in text().
    Kind next() {
        skipSpaceAndComments();
        if (at_ >= text_.size())
            return Kind::End;
        const char c = text_.at(at_);
        if (c == '{')
            return ++at_, Kind::Open;
        if (c == '}')
            return ++at_, Kind::Close;
        if (c == '[')
            return condition();
        if (c == '"')
            return quoted();
        return bare();
    }
    // Holds the latest Text token and is overwritten by the next one, so readBlock copies it
    // before it moves on.
    const QString& text() const { return token_; }

private:
    void skipSpaceAndComments() {
        while (at_ < text_.size()) {
            const char c = text_.at(at_);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++at_;
            } else if (c == '/' && at_ + 1 < text_.size() && text_.at(at_ + 1) == '/') {
                while (at_ < text_.size() && text_.at(at_) != '\n')
                    ++at_;
            } else {
                break;
            }
        }
    }

    // Skips a platform condition such as [$WIN32] without evaluating it; the entry it belongs to
    // is kept on every system.
    Kind condition() {
        const qsizetype end = text_.indexOf(']', at_);
        if (end < 0)
            return Kind::Bad;
        at_ = end + 1;
        return Kind::Condition;
    }

    Kind quoted() {
        QByteArray bytes;
        for (++at_; at_ < text_.size(); ++at_) {
            char c = text_.at(at_);
            if (c == '"') {
                ++at_;
                token_ = QString::fromUtf8(bytes);
                return Kind::Text;
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                // An unknown escape keeps its backslash, so "D:\Games" stays as it is, while
                // "D:\\Games" gives the same path through the escape.
                const char escaped = text_.at(++at_);
                if (escaped == 'n')
                    c = '\n';
                else if (escaped == 't')
                    c = '\t';
                else if (escaped == '\\' || escaped == '"')
                    c = escaped;
                else
                    bytes += '\\', c = escaped;
            }
            bytes += c;
        }
        // The text ended before the closing quote.
        return Kind::Bad;
    }

    Kind bare() {
        // next() comes here only for a character that does not end the loop at once, so at least
        // one is consumed and parsing always advances.
        const qsizetype start = at_;
        while (at_ < text_.size()) {
            const char c = text_.at(at_);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}')
                break;
            ++at_;
        }
        token_ = QString::fromUtf8(text_.mid(start, at_ - start));
        return Kind::Text;
    }

    const QByteArray& text_;
    qsizetype at_ = 0;
    QString token_;
};

// Reads entries into block until its closing brace (or the end, for the top level).
bool readBlock(Tokens& tokens, std::vector<KeyValue>& block, int depth) {
    using Kind = Tokens::Kind;
    // Always holds the token not yet handled, because a condition can be recognised only by
    // reading one token past an entry.
    Kind kind = tokens.next();
    for (;;) {
        // The end is right only at the top level and a closing brace only below it, so unbalanced
        // braces of either kind fail.
        if (kind == Kind::End)
            return depth == 0;
        if (kind == Kind::Close)
            return depth > 0;
        if (kind != Kind::Text)
            return false;
        KeyValue entry;
        entry.key = tokens.text();
        kind = tokens.next();
        if (kind == Kind::Condition)
            kind = tokens.next();
        if (kind == Kind::Text) {
            entry.value = tokens.text();
        } else if (kind == Kind::Open) {
            // The top level is depth 0, so blocks at depths 1 to 31 are accepted and the one at 32
            // is refused.
            if (depth + 1 >= MaxDepth)
                return false;
            entry.isBlock = true;
            if (!readBlock(tokens, entry.children, depth + 1))
                return false;
        } else {
            return false;
        }
        block.push_back(std::move(entry));
        kind = tokens.next();
        if (kind == Kind::Condition)
            kind = tokens.next();
    }
}

} // namespace

// Returns the first match when a key occurs twice. The pointer leads into children and is valid
// only while that vector is unchanged.
const KeyValue* KeyValue::child(const QString& name) const {
    const QString wanted = asciiLower(name);
    for (const KeyValue& entry : children) {
        if (asciiLower(entry.key) == wanted)
            return &entry;
    }
    return nullptr;
}

// Empty text is valid and gives an empty list, so callers must test for that before they use the
// first entry.
std::optional<std::vector<KeyValue>> parseKeyValues(const QByteArray& text) {
    Tokens tokens(text);
    std::vector<KeyValue> entries;
    if (!readBlock(tokens, entries, 0))
        return std::nullopt;
    return entries;
}

} // namespace veltram
