/*
 * Maps rule sets, and the marks that tell their records apart, to the books of records a player
 * can choose from. Of starts from the rules and OfMark from a mark alone; List joins the default
 * book, the one in play and those found into one ordered list. The mark is a book's identity
 * throughout, and an empty one stands for the game's own rules.
 */
#include "RecordBooks.h"

#include "HouseRulesDlg.h"
#include "RuleBooks.h"
#include "RuleSetText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr std::string_view kCustomMark = "-Custom-";

// Custom sets other than the one in play are told apart by their files' mark.
QString CustomLabel(const std::string& strMark)
{
    return QCoreApplication::translate("RecordBooks", "%1 (%2)")
        .arg(CHouseRulesDlg::BookName(RuleBooks::kCustomName),
             QString::fromStdString(strMark.substr(kCustomMark.size())));
}

// An empty book name counts as the first named book, because Of leaves it empty for the default
// rules. Custom matches no name and ranks after them all.
int RankOf(const RecordBook& book)
{
    const auto named = RuleBooks::Named();
    for (std::size_t i = 0; i < named.size(); ++i)
        if (book.strBook == named[i].name || (i == 0 && book.strBook.empty()))
            return int(i);
    return int(named.size());
}

} // namespace

RecordBook RecordBooks::Of(const RuleSet& rules)
{
    RecordBook book;
    book.strMark = RuleBooks::RecordsMark(rules);
    const std::string_view name = RuleBooks::NameOf(rules);
    book.strLabel = CHouseRulesDlg::BookName(name);
    if (name != RuleBooks::kDefaultName)
        book.strBook = std::string(name);
    // A named book's rules follow from its name; a Custom set has to carry its own.
    if (name == RuleBooks::kCustomName)
        book.strRules = RuleSetText::Format(rules);
    return book;
}

// Named books are tried first. A Custom mark must be the prefix plus eight characters, 16 in all:
// "-Custom-1a2b3c4d" is labelled "Custom (1a2b3c4d)" before translation, with strRules left empty.
// Any other mark returns a book with an empty label, which List skips.
RecordBook RecordBooks::OfMark(const std::string& strMark)
{
    for (const RuleBook& named : RuleBooks::Named())
        if (RuleBooks::RecordsMark(named.name, {}) == strMark)
            return Of(named.rules);
    RecordBook book;
    if (strMark.size() == kCustomMark.size() + 8 && strMark.starts_with(kCustomMark)) {
        book.strMark = strMark;
        book.strBook = std::string(RuleBooks::kCustomName);
        book.strLabel = CustomLabel(strMark);
    }
    return book;
}

RecordBookList RecordBooks::List(const RuleSet& inPlay, const std::vector<RecordBook>& found)
{
    RecordBookList list;
    const RecordBook inPlayBook = Of(inPlay);
    list.books.push_back(Of(RuleSet{}));
    // An empty mark means the default rules are in play, and their book is already in the list.
    if (!inPlayBook.strMark.empty())
        list.books.push_back(inPlayBook);
    std::vector<RecordBook> others;
    for (const RecordBook& book : found)
        if (!book.strLabel.isEmpty() &&
            std::none_of(list.books.begin(), list.books.end(),
                         [&](const RecordBook& b) { return b.strMark == book.strMark; }) &&
            std::none_of(others.begin(), others.end(), [&](const RecordBook& b) { return b.strMark == book.strMark; }))
            others.push_back(book);
    for (RecordBook& book : others)
        if (book.strBook == RuleBooks::kCustomName)
            book.strLabel = CustomLabel(book.strMark);
    list.books.insert(list.books.end(), others.begin(), others.end());
    // Named books in their order, then Custom sets by their mark; the game's own stays first.
    std::stable_sort(list.books.begin() + 1, list.books.end(), [](const RecordBook& a, const RecordBook& b) {
        return RankOf(a) != RankOf(b) ? RankOf(a) < RankOf(b) : a.strMark < b.strMark;
    });
    // Looked up only after the sort, which may have moved the book in play.
    const auto inPlayAt = std::find_if(list.books.begin(), list.books.end(),
                                       [&](const RecordBook& b) { return b.strMark == inPlayBook.strMark; });
    list.nInPlay = int(inPlayAt - list.books.begin());
    return list;
}

QString RecordBooks::ClearQuestion(const RecordBook& book, const QString& forOwnRules, const QString& forBook)
{
    // forBook needs a %1 for the book's label.
    return book.strMark.empty() ? forOwnRules : forBook.arg(book.strLabel);
}
