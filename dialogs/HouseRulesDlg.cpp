/*
 * Lets the user edit a rule set, either by picking a named book or by changing single rules. The
 * rules travel from m_rules into the controls through ShowRules, and back through ReadAll into a
 * copy, which replaces m_rules only when OK finds every enabled field valid. After each edit the
 * controls are read silently and the book list is set to whichever book they now match. The tables
 * at the top drive the layout, the number fields and the radio order, so a new rule starts there.
 */
#include "HouseRulesDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AccessibleTexts.h"
#include "DialogItems.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "MessageBoxes.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "ScreenFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace {

using D = CHouseRulesDlg;
using Kind = DialogKind;

// In creation order: each label stands right before the field whose accelerator it shows.
// clang-format off
constexpr DialogRow kRows[] = {
    // id, kind, text, x, y, cx, cy
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Rule &book:"), 7, 9, 60, 8},
    {D::IDC_BOOK, Kind::ComboBox, "", 70, 7, 90, 14},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Turns and Goal"), 5, 26, 132, 76},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Goal:"), 11, 40, 78, 8},
    {D::IDC_GOAL, Kind::Edit, "", 93, 38, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Minimum for a turn:"), 11, 56, 78, 8},
    {D::IDC_MINIMUM_BANK, Kind::Edit, "", 93, 54, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Entry minimum:"), 11, 72, 78, 8},
    {D::IDC_ENTRY_MINIMUM, Kind::Edit, "", 93, 70, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Penalty, 3 busts:"), 11, 88, 78, 8},
    {D::IDC_BUST_PENALTY, Kind::Edit, "", 93, 86, 38, 12},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CHouseRulesDlg", "All Six Dice"), 142, 26, 132, 76},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Three p&airs:"), 148, 40, 78, 8},
    {D::IDC_THREE_PAIRS, Kind::Edit, "", 230, 38, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Straight:"), 148, 56, 78, 8},
    {D::IDC_STRAIGHT, Kind::Edit, "", 230, 54, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Two triples:"), 148, 72, 78, 8},
    {D::IDC_TWO_TRIPLES, Kind::Edit, "", 230, 70, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Si&x of a kind:"), 148, 88, 78, 8},
    {D::IDC_SIX_OF_A_KIND, Kind::Edit, "", 230, 86, 38, 12},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Four and Five of a Kind"), 5, 106, 269, 54},
    {D::IDC_ADD_SINGLES, Kind::Radio, QT_TRANSLATE_NOOP("CHouseRulesDlg", "A fourth or fifth &1 or 5 adds 100 or 50 more"), 11, 118, 220, 10},
    {D::IDC_DOUBLE_TRIPLE, Kind::Radio, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Each die past three &doubles the triple"), 11, 131, 220, 10},
    {D::IDC_FIXED_VALUES, Kind::Radio, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Fixed values"), 11, 144, 70, 10},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "F&our:"), 93, 145, 38, 8},
    {D::IDC_FOUR_OF_A_KIND, Kind::Edit, "", 135, 143, 38, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Fi&ve:"), 188, 145, 38, 8},
    {D::IDC_FIVE_OF_A_KIND, Kind::Edit, "", 230, 143, 38, 12},
    {D::IDC_THIRD_ROLL, Kind::Check, QT_TRANSLATE_NOOP("CHouseRulesDlg", "From the thi&rd roll on, roll again only while every die scores"), 7, 166, 265, 10},
    {D::IDC_FRESH_DICE, Kind::Check, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Six fresh dice o&nce all six are set aside"), 7, 179, 265, 10},
    {D::IDC_OK, Kind::DefaultButton, QT_TRANSLATE_NOOP("CHouseRulesDlg", "OK"), 114, 196, 50, 14},
    {D::IDC_CANCEL, Kind::Button, QT_TRANSLATE_NOOP("CHouseRulesDlg", "Cancel"), 169, 196, 50, 14},
    {D::IDC_HELP, Kind::Button, QT_TRANSLATE_NOOP("CHouseRulesDlg", "&Help"), 224, 196, 50, 14},
};
// clang-format on

constexpr DialogTable kTable{D::IDD, 279, 216, kRows};

// Translated in the dialog's context, as its table is; the fields take their names from their labels.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {D::IDC_BOOK, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "Choosing a book fills in all of its rules.")},
    {D::IDC_GOAL, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "The score that wins at the end of a round.")},
    {D::IDC_MINIMUM_BANK, "",
     QT_TRANSLATE_NOOP("CHouseRulesDlg", "The least a turn must be worth to count; 0 for none.")},
    {D::IDC_ENTRY_MINIMUM, "",
     QT_TRANSLATE_NOOP("CHouseRulesDlg", "The least a player's first bank of the game must be worth; 0 for none.")},
    {D::IDC_BUST_PENALTY, "",
     QT_TRANSLATE_NOOP("CHouseRulesDlg", "The points lost at a third bust in a row; 0 for none.")},
    {D::IDC_FOUR_OF_A_KIND, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "What any four of a kind scores.")},
    {D::IDC_FIVE_OF_A_KIND, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "What any five of a kind scores.")},
    {D::IDC_OK, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "Keeps these rules for the next game.")},
    {D::IDC_CANCEL, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "Closes the dialog and keeps the rules as they were.")},
    {D::IDC_HELP, "", QT_TRANSLATE_NOOP("CHouseRulesDlg", "Opens the help on this dialog.")},
};

// Each number field and the rule it sets, in the order OK checks them.
struct NumberField
{
    // Must name an Edit row of kRows, since Field casts the control to a line edit.
    int id;
    // The rule's name in RuleSetText, under which its value is read, set and looked up for its
    // limits.
    std::string_view key;
};
// The first enabled field that fails is the one the user is told about, so this order decides
// which message appears. Each key must be one that RuleSetText::Rules() lists, because ReadField
// takes the limits for its message from there.
constexpr NumberField kNumberFields[] = {
    {D::IDC_GOAL, "goal"},
    {D::IDC_MINIMUM_BANK, "minimum-bank"},
    {D::IDC_ENTRY_MINIMUM, "entry-minimum"},
    {D::IDC_BUST_PENALTY, "three-bust-penalty"},
    {D::IDC_THREE_PAIRS, "three-pairs"},
    {D::IDC_STRAIGHT, "straight"},
    {D::IDC_TWO_TRIPLES, "two-triples"},
    {D::IDC_SIX_OF_A_KIND, "six-of-a-kind"},
    {D::IDC_FOUR_OF_A_KIND, "four-of-a-kind"},
    {D::IDC_FIVE_OF_A_KIND, "five-of-a-kind"},
};
// Nine digits reach at most 999,999,999, which fits in an int. Thousands separators count too, so
// 1,000,000 just fits.
constexpr int kFieldLength = 9;

// A radio's position here is its id in the button group and is cast straight to and from
// ManyOfAKind. The order must therefore be that of the enum's values: IDC_FIXED_VALUES stands at
// index 2, so ManyOfAKind::FixedValues has to be 2.
constexpr int kManyIds[] = {D::IDC_ADD_SINGLES, D::IDC_DOUBLE_TRIPLE, D::IDC_FIXED_VALUES};

// Finds a rule by its key, or gives null where none has it.
const RuleSetText::Rule* RuleOf(std::string_view key)
{
    for (const RuleSetText::Rule& rule : RuleSetText::Rules())
        if (rule.key == key)
            return &rule;
    return nullptr;
}

// A label's words as a message quotes them: no accelerator, no colon.
QString LabelWords(const QLabel* label)
{
    QString words = label ? label->text() : QString();
    // Drops each ampersand not followed by another, so "&Penalty, 3 busts:" loses its accelerator
    // mark and a doubled "&&" leaves the single one it displays. The loop below then takes off the
    // colon, giving "Penalty, 3 busts".
    words.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    while (!words.isEmpty() && (words.back() == u':' || words.back().isSpace()))
        words.chop(1);
    return words;
}

} // namespace

// Works on a copy of the given rules, so the caller's set is unchanged whatever the user does. The
// controls must exist before UpdateData fills them.
CHouseRulesDlg::CHouseRulesDlg(const DialogServices& services, const RuleSet& rules, QWidget* pParent)
    : QDialog(pParent), m_services(services), m_rules(rules)
{
    setWindowTitle(tr("House Rules"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    CreateControls();
    UpdateData(false);
    m_services.help.Attach(this, ContextMenuTable(kTable));
}

// Translates the names listed here and returns any other as it stands, so a book added elsewhere
// still appears, untranslated, until its name joins the list.
QString CHouseRulesDlg::BookName(std::string_view name)
{
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("CHouseRulesDlg", "Tumbler"),
                                         QT_TRANSLATE_NOOP("CHouseRulesDlg", "Farkle"),
                                         QT_TRANSLATE_NOOP("CHouseRulesDlg", "Custom")};
    for (const char* known : kNames)
        if (name == known)
            return tr(known);
    // The length is passed along because a string_view need not end in a null.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void CHouseRulesDlg::CreateControls()
{
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) { return CreateControl(row); });
    // The frames are siblings of the fields they surround, not their parents; at the bottom of the
    // stack they cannot cover a field or take its clicks.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->lower();

    m_comboBook = static_cast<QComboBox*>(DialogItems::Find(this, IDC_BOOK));
    // Each item shows the translated name and carries the plain one as its data. Lookups go by the
    // data, so they work in every language.
    for (const RuleBook& book : RuleBooks::Named())
        m_comboBook->addItem(BookName(book.name), QString::fromUtf8(book.name.data(), qsizetype(book.name.size())));
    // Custom comes last and is not among the named books. Its name is read up to the terminating
    // null here, so kCustomName must be null-terminated.
    m_comboBook->addItem(BookName(RuleBooks::kCustomName), QString::fromLatin1(RuleBooks::kCustomName.data()));

    m_groupMany = new QButtonGroup(this);
    // The index becomes the button's id, which ShowRules and ReadAll exchange with ManyOfAKind.
    for (int i = 0; i < int(std::size(kManyIds)); ++i)
        m_groupMany->addButton(static_cast<QAbstractButton*>(DialogItems::Find(this, kManyIds[i])), i);
    m_checkThirdRoll = static_cast<QCheckBox*>(DialogItems::Find(this, IDC_THIRD_ROLL));
    m_checkFreshDice = static_cast<QCheckBox*>(DialogItems::Find(this, IDC_FRESH_DICE));
    AccessibleTexts::Apply(this, kAccessibleTexts);
    SetTabOrder();
    ConnectSignals();
}

// Makes the control for one row. It relies on being called in the order of kRows, as a label is
// remembered here until its field arrives.
QWidget* CHouseRulesDlg::CreateControl(const DialogRow& row)
{
    const QString text = DialogText(this, row.text);
    switch (row.kind) {
    case Kind::Label: {
        m_pPendingLabel = new QLabel(text, this);
        m_pPendingLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return m_pPendingLabel;
    }
    case Kind::Edit:
    case Kind::ComboBox: {
        QWidget* field = nullptr;
        if (row.kind == Kind::Edit) {
            auto* edit = new QLineEdit(this);
            edit->setMaxLength(kFieldLength);
            edit->setAlignment(Qt::AlignRight);
            field = edit;
        } else {
            field = new QComboBox(this);
        }
        // Ties the waiting label to this field and forgets it, so that "&Goal:" moves the focus to
        // IDC_GOAL and to no later field. LabelOf depends on this link as well.
        if (QLabel* label = std::exchange(m_pPendingLabel, nullptr))
            label->setBuddy(field);
        return field;
    }
    case Kind::Group:
        return new QGroupBox(text, this);
    case Kind::Radio:
        return new QRadioButton(text, this);
    case Kind::Check:
        return new QCheckBox(text, this);
    case Kind::DefaultButton:
    case Kind::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(row.kind == Kind::DefaultButton);
        // Buttons in a dialog are auto-default unless told otherwise, and Cancel or Help would
        // become the default on taking the focus. Turning that off leaves OK as the one default
        // button.
        button->setAutoDefault(false);
        return button;
    }
    default:
        return nullptr;
    }
}

// The signals for the rules and the book are those Qt sends only for the user's own actions:
// activated, textEdited, idClicked and clicked. Filling the controls from code therefore does not
// come back as an edit.
void CHouseRulesDlg::ConnectSignals()
{
    connect(m_comboBook, &QComboBox::activated, this, &CHouseRulesDlg::OnBookChosen);
    for (const NumberField& field : kNumberFields)
        connect(Field(field.id), &QLineEdit::textEdited, this, &CHouseRulesDlg::OnRuleChanged);
    connect(m_groupMany, &QButtonGroup::idClicked, this, &CHouseRulesDlg::OnRuleChanged);
    for (QCheckBox* check : {m_checkThirdRoll, m_checkFreshDice})
        connect(check, &QCheckBox::clicked, this, &CHouseRulesDlg::OnRuleChanged);
    connect(static_cast<QPushButton*>(DialogItems::Find(this, IDC_OK)), &QPushButton::clicked, this,
            &CHouseRulesDlg::accept);
    connect(static_cast<QPushButton*>(DialogItems::Find(this, IDC_CANCEL)), &QPushButton::clicked, this,
            &CHouseRulesDlg::reject);
    connect(static_cast<QPushButton*>(DialogItems::Find(this, IDC_HELP)), &QPushButton::clicked, this,
            &CHouseRulesDlg::OnHelp);
}

// Tab goes down the book and the fields, left column first, through the counting of
// four and five of a kind and the two switches to the buttons. The three radios are one stop.
void CHouseRulesDlg::SetTabOrder()
{
    static constexpr int kTabOrder[] = {
        IDC_BOOK,          IDC_GOAL,         IDC_MINIMUM_BANK,   IDC_ENTRY_MINIMUM,  IDC_BUST_PENALTY,
        IDC_THREE_PAIRS,   IDC_STRAIGHT,     IDC_TWO_TRIPLES,    IDC_SIX_OF_A_KIND,  IDC_ADD_SINGLES,
        IDC_DOUBLE_TRIPLE, IDC_FIXED_VALUES, IDC_FOUR_OF_A_KIND, IDC_FIVE_OF_A_KIND, IDC_THIRD_ROLL,
        IDC_FRESH_DICE,    IDC_OK,           IDC_CANCEL,         IDC_HELP,
    };
    // Chains each control to the one before it, hence the start at 1.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(DialogItems::Find(this, kTabOrder[i - 1]), DialogItems::Find(this, kTabOrder[i]));
}

// The cast is unchecked, so nId must be that of an Edit row.
QLineEdit* CHouseRulesDlg::Field(int nId) const
{
    return static_cast<QLineEdit*>(DialogItems::Find(this, nId));
}

// Searches the dialog's own labels for the one whose buddy is the field, and gives null if it has
// none.
QLabel* CHouseRulesDlg::LabelOf(const QWidget* field) const
{
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// With true, reads the controls into m_rules; with false, shows m_rules in them. Reading goes
// through a copy because ReadAll stops at the first bad field with earlier ones already stored: a
// new goal followed by a bad straight changes neither in m_rules.
bool CHouseRulesDlg::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        RuleSet rules = m_rules;
        if (!ReadAll(rules, true))
            return false;
        m_rules = rules;
        return true;
    }
    ShowRules(m_rules);
    ShowBookOf(m_rules);
    return true;
}

void CHouseRulesDlg::ShowRules(const RuleSet& rules)
{
    // Keeps the former flag and restores it at the end, so a call made during another exchange
    // does not end that one early.
    const bool bWasExchanging = std::exchange(m_bExchanging, true);
    for (const NumberField& field : kNumberFields)
        Field(field.id)->setText(QString::fromStdString(RuleSetText::ValueOf(rules, field.key)));
    // The value must be the id of one of the three radios, as button() gives null for any other.
    m_groupMany->button(static_cast<int>(rules.manyOfAKind))->setChecked(true);
    m_checkThirdRoll->setChecked(rules.bThirdRollRule);
    m_checkFreshDice->setChecked(rules.bFreshDice);
    // Has to follow the radio's setting above, which it reads.
    EnableFixedValues();
    m_bExchanging = bWasExchanging;
}

// Selects the book the rules belong to without touching the fields, since setCurrentIndex does not
// send activated. A name missing from the item data gives -1 and leaves the list with nothing
// selected.
void CHouseRulesDlg::ShowBookOf(const RuleSet& rules)
{
    const std::string_view name = RuleBooks::NameOf(rules);
    m_comboBook->setCurrentIndex(m_comboBook->findData(QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

// Four and five of a kind have values of their own only when they score fixed values.
void CHouseRulesDlg::EnableFixedValues()
{
    const bool bFixed = m_groupMany->checkedId() == static_cast<int>(ManyOfAKind::FixedValues);
    for (int nId : {IDC_FOUR_OF_A_KIND, IDC_FIVE_OF_A_KIND}) {
        Field(nId)->setEnabled(bFixed);
        // The label is greyed along with its field, so both must have been paired in
        // CreateControl.
        LabelOf(Field(nId))->setEnabled(bFixed);
    }
}

// Fills rules from all the controls and returns false at the first enabled field without a valid
// value. By then rules may be partly changed, so callers pass a copy. With bTell the failing field
// is also reported to the user.
bool CHouseRulesDlg::ReadAll(RuleSet& rules, bool bTell)
{
    // A greyed field counts where its value is whole; otherwise its rule stays as it came.
    for (const NumberField& field : kNumberFields) {
        const bool bEnabled = Field(field.id)->isEnabled();
        // ReadField comes first in the condition so that greyed fields are read too; their failure
        // is neither told nor counted.
        if (!ReadField(field.id, field.key, rules, bTell && bEnabled) && bEnabled)
            return false;
    }
    // checkedId is -1 when no radio is checked; max turns that into 0, the first radio.
    rules.manyOfAKind = static_cast<ManyOfAKind>(std::max(0, m_groupMany->checkedId()));
    rules.bThirdRollRule = m_checkThirdRoll->isChecked();
    rules.bFreshDice = m_checkFreshDice->isChecked();
    return true;
}

// Reads one number into its rule and returns whether it was accepted. Empty text, text that is no
// number, and a value RuleSetText::Apply refuses all count as failures and may bring up the same
// message.
bool CHouseRulesDlg::ReadField(int nId, std::string_view key, RuleSet& rules, bool bTell)
{
    QLineEdit* edit = Field(nId);
    const QString text = edit->text().trimmed();
    bool bNumber = false;
    // Tries the user's locale first, so "1,000" typed in an English one is 1000. The second
    // attempt takes plain digits where the locale writes numbers with others.
    int nValue = QLocale().toInt(text, &bNumber);
    if (!bNumber)
        nValue = text.toInt(&bNumber);
    // Apply's result tests true when it refuses the value. It is given plain digits, without the
    // separators the user may have typed.
    if (bNumber && !RuleSetText::Apply(rules, key, std::to_string(nValue)))
        return true;
    if (bTell) {
        const RuleSetText::Rule* rule = RuleOf(key);
        const QLocale locale;
        m_services.boxes.Show(this,
                              tr("%1 takes a number from %2 to %3 in steps of %4.")
                                  .arg(LabelWords(LabelOf(edit)), locale.toString(rule->nLeast),
                                       locale.toString(rule->nMost), locale.toString(RuleSet::kPointStep)),
                              QMessageBox::Warning);
        // Puts the user back in the failing field with its text selected, ready to be typed over.
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

// Shows the chosen book's rules in the controls; m_rules waits for OK. A name for which Find has
// no rules leaves the fields as they stand.
void CHouseRulesDlg::OnBookChosen(int nIndex)
{
    if (const auto rules = RuleBooks::Find(m_comboBook->itemData(nIndex).toString().toStdString()))
        ShowRules(*rules);
}

// The rules as they now stand may be a book's again; a value not yet whole makes them no book's.
void CHouseRulesDlg::OnRuleChanged()
{
    // Ignores changes made while ShowRules is filling the controls.
    if (m_bExchanging)
        return;
    // Must come before the reading, because ReadAll treats enabled and greyed fields differently.
    EnableFixedValues();
    RuleSet rules = m_rules;
    // Reads without messages, since a half-typed value is normal here: clearing the goal to type a
    // new one just switches the list to Custom until the number is valid.
    if (ReadAll(rules, false))
        ShowBookOf(rules);
    else
        m_comboBook->setCurrentIndex(m_comboBook->findData(QString::fromLatin1(RuleBooks::kCustomName.data())));
}

// On a bad field the dialog stays open, with the message already shown and the field selected by
// ReadField.
void CHouseRulesDlg::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

void CHouseRulesDlg::OnHelp()
{
    m_services.help.Help(kHouseRulesTopic, this);
}
