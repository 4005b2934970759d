/*
 * Evaluates expressions held as text, recursively. EvalArithmetic and EvalLogical first evaluate
 * the inside of the first parenthesised group and splice the result back in as text: a number
 * through FloatToStr, or "true"/"false". They then split at the first operator of the weakest
 * remaining level and recurse on both sides. EvalLogical bottoms out in EvalComparison, which
 * splits through SplitAtOperator and compares the unquoted sides as texts. ReplaceAll and SpanEnd
 * are separate text helpers that do not call the evaluators.
 */
#include "snmp/Expressions.h"

#include "snmp/NumberTexts.h"
#include "snmp/QvSNMPErrors.h"
#include "vcl/SysUtils.h"

namespace {

const std::string::size_type npos = std::string::npos;

// The ')' that closes the '(' at `open`, nested pairs counted; npos if none.
std::string::size_type MatchingParen(const std::string& text, std::string::size_type open)
{
    // Counting starts at `open`, so its '(' lifts the depth to 1. With an unmatched '(' the
    // callers fall through to their operator splits.
    int depth = 0;
    for (std::string::size_type i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return npos;
}

double NumberOf(const std::string& text)
{
    // SameText ignores letter case, so "now" works too.
    if (SameText(text, "NOW"))
        return Now();
    return LeadingDouble(text);
}

std::string Before(const std::string& text, std::string::size_type at)
{
    return text.substr(0, at);
}

std::string After(const std::string& text, std::string::size_type at)
{
    // Skips the one-character operator found at `at`.
    return text.substr(at + 1);
}

std::string ComparisonSide(const std::string& side)
{
    // Trimmed before unquoting, so ` "abc" ` compares as abc. NOW becomes the current date-time
    // number as FloatToStr text.
    std::string text = Unquote(Trim(side));
    if (SameText(text, "NOW"))
        return FloatToStr(Now());
    return text;
}

} // namespace

// For example, "2*(3+4)" evaluates "3+4" to 7, then "2*7" to 14. A leading minus works through the
// empty left side: "-5" is 0 - 5.
double EvalArithmetic(const std::string& text)
{
    std::string::size_type open = text.find('(');
    if (open != npos) {
        std::string::size_type close = MatchingParen(text, open);
        if (close != npos) {
            double inner = EvalArithmetic(text.substr(open + 1, close - open - 1));
            return EvalArithmetic(text.substr(0, open) + FloatToStr(inner) + text.substr(close + 1));
        }
    }
    std::string::size_type at;
    if ((at = text.find('+')) != npos)
        return EvalArithmetic(Before(text, at)) + EvalArithmetic(After(text, at));
    if ((at = text.find('-')) != npos)
        return EvalArithmetic(Before(text, at)) - EvalArithmetic(After(text, at));
    // '+' and '-' are gone by here, so the left of the first '*' holds no '*'.
    if ((at = text.find('*')) != npos)
        return NumberOf(Before(text, at)) * EvalArithmetic(After(text, at));
    if ((at = text.find('/')) != npos) {
        // The divisor is evaluated first so that zero raises before any division.
        double divisor = EvalArithmetic(After(text, at));
        if (divisor == 0)
            RaiseQvSNMPError(QVERR_NULL_IN_EXPRESSION);
        return NumberOf(Before(text, at)) / divisor;
    }
    return NumberOf(text);
}

bool EvalComparison(const std::string& text)
{
    // Two-character operators come before their one-character prefixes, so ">=" is not split as
    // ">".
    static const char* const kOperators[] = {"<>", ">=", "<=", ">", "<", "=", nullptr};
    std::string left, right;
    int op = SplitAtOperator(kOperators, text, left, right);
    if (op < 0) {
        if (SameText(text, "true"))
            return true;
        if (SameText(text, "false"))
            return false;
        // Entry 1 of CommonMessages.
        RaiseCommonError(1);
    }
    // std::string compares bytes as unsigned characters, letter case counting.
    int order = ComparisonSide(left).compare(ComparisonSide(right));
    switch (op) {
    case 0: return order != 0;
    case 1: return order >= 0;
    case 2: return order <= 0;
    case 3: return order > 0;
    case 4: return order < 0;
    default: return order == 0;
    }
}

bool EvalLogical(const std::string& text)
{
    // Operators count only outside the first quoted part.
    std::string::size_type quoteOpen = text.find('"');
    // Without a closing quote, quoteClose is npos and every position counts as outside.
    std::string::size_type quoteClose = quoteOpen == npos ? npos : text.find('"', quoteOpen + 1);
    auto outside = [&](std::string::size_type at) {
        return at != npos && (quoteClose == npos || at < quoteOpen || at > quoteClose);
    };

    std::string::size_type open = text.find('(');
    std::string::size_type close = open == npos ? npos : MatchingParen(text, open);
    // A group is taken only when both of its parentheses lie outside the quoted part.
    if (outside(open) && outside(close)) {
        bool inner = EvalLogical(text.substr(open + 1, close - open - 1));
        return EvalLogical(text.substr(0, open) + (inner ? "true" : "false") + text.substr(close + 1));
    }
    std::string::size_type at = text.find('|');
    if (outside(at))
        return EvalLogical(Before(text, at)) || EvalLogical(After(text, at));
    at = text.find('&');
    if (outside(at))
        return EvalLogical(Before(text, at)) && EvalLogical(After(text, at));
    if (outside(text.find('!')))
        return !EvalLogical(text.substr(1));
    return EvalComparison(text);
}

std::string Unquote(const std::string& text)
{
    if (!text.empty() && text.front() == '"' && text.back() == '"')
        return text.size() == 1 ? std::string() : text.substr(1, text.size() - 2);
    return text;
}

int SplitAtOperator(const char* const* operators, const std::string& text,
                    std::string& left, std::string& right)
{
    // The table's order is the priority; the first listed operator that occurs wins, wherever it
    // sits.
    for (int i = 0; operators[i] != nullptr; ++i) {
        std::string op = operators[i];
        std::string::size_type at = text.find(op);
        if (at != npos) {
            left = text.substr(0, at);
            right = text.substr(at + op.size());
            return i;
        }
    }
    return -1;
}

std::string ReplaceAll(const std::string& source, const std::string& placeholder,
                       const std::string& replacement)
{
    if (placeholder.empty())
        return source;
    std::string result;
    std::string::size_type from = 0;
    // Copies each stretch before the next placeholder, then the replacement.
    for (std::string::size_type at; (at = source.find(placeholder, from)) != npos;) {
        result.append(source, from, at - from);
        result += replacement;
        from = at + placeholder.size();
    }
    result.append(source, from, npos);
    return result;
}

int SpanEnd(const std::string& text, int start, const std::string& set)
{
    // Positions count from 1. For example, SpanEnd("ab12c", 3, "0123456789") starts at '1',
    // extends over '2', stops before 'c' and returns 4.
    if (start < 1 || static_cast<std::size_t>(start) > text.size())
        return 0;
    std::size_t i = static_cast<std::size_t>(start) - 1;
    if (set.find(text[i]) == npos)
        return 0;
    while (i + 1 < text.size() && set.find(text[i + 1]) != npos)
        ++i;
    return static_cast<int>(i + 1);
}
