#include "GameTexts.h"

#include "Game.h"
#include "GameCommentary.h"
#include "Player.h"
#include "StoredText.h"

#include <QCoreApplication>

#include <string_view>

QString GameTexts::Commentary(const GameCommentary& commentary)
{
    // The points are always many: one form of the line serves, filled in as the rules fill theirs.
    QString text = QCoreApplication::translate("GameCommentary", GameCommentary::Format(commentary.line));
    text.replace(QLatin1String("%n"), QString::number(commentary.nPoints));
    text.replace(QLatin1String("%2"), QString::number(commentary.nLeast));
    if (commentary.pPlayer && text.contains(QLatin1String("%1")))
        text = text.arg(StoredText::ToIsolatedDisplay(commentary.pPlayer->GetName()));
    return text;
}

QString GameTexts::Message(const std::string& text)
{
    // The one message with a name in it is recognised by the English around the name.
    const std::string_view format = CGame::kScoreNotRecorded;
    const std::size_t at = format.find("%1");
    const std::string_view before = format.substr(0, at), after = format.substr(at + 2);
    if (text.size() >= before.size() + after.size() && text.starts_with(before) && text.ends_with(after)) {
        const std::string_view name =
            std::string_view(text).substr(before.size(), text.size() - before.size() - after.size());
        return QCoreApplication::translate("CGame", CGame::kScoreNotRecorded).arg(StoredText::ToIsolatedDisplay(name));
    }
    const QString translated = QCoreApplication::translate("CGame", text.c_str());
    return translated == QString::fromUtf8(text) ? StoredText::ToDisplay(text) : translated;
}
