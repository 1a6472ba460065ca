#pragma once

#include "RuleSet.h"

#include <QString>

#include <string>
#include <vector>

// A rule book whose records the High Scores or the Statistics may show.
struct RecordBook
{
    QString strLabel;     // as the player reads it in the list
    std::string strMark;  // of its files beside the game's own: "" for the game's own rules
    std::string strBook;  // the book's name, "" for the game's own rules
    std::string strRules; // a Custom set's rules' text, where known
    bool operator==(const RecordBook&) const = default;
};

// The books a records dialog offers: the game's own first, then the book in
// play, then every other book whose records were found, each once.
struct RecordBookList
{
    std::vector<RecordBook> books;
    int nInPlay = 0; // the index of the book in play
};

namespace RecordBooks {

// The book of these rules.
RecordBook Of(const RuleSet& rules);
// The book whose files carry that mark, its rules unknown for a Custom set;
// an empty label for a mark of no book.
RecordBook OfMark(const std::string& strMark);
// The book in play and those found, in the order the lists show them.
RecordBookList List(const RuleSet& inPlay, const std::vector<RecordBook>& found);
// The question before a clear names the book where it is not the game's own.
QString ClearQuestion(const RecordBook& book, const QString& forOwnRules, const QString& forBook);

} // namespace RecordBooks
