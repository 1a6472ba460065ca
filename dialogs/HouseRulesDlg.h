#pragma once

#include "DialogServices.h"
#include "RuleSet.h"

#include <QDialog>
#include <QString>

#include <string_view>

struct DialogRow;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Options > House Rules: a named rule book, or each rule set by hand. A book
// chosen fills in its rules; a rule changed shows the book the rules now
// make, Custom when they make none. OK refuses a value out of its range in
// words, with the focus on its field; Cancel and Esc keep the rules as they were.
class CHouseRulesDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 172 };

    static constexpr int IDC_BOOK = 1001;
    static constexpr int IDC_GOAL = 1002;
    static constexpr int IDC_MINIMUM_BANK = 1003;
    static constexpr int IDC_ENTRY_MINIMUM = 1004;
    static constexpr int IDC_BUST_PENALTY = 1005;
    static constexpr int IDC_THREE_PAIRS = 1006;
    static constexpr int IDC_STRAIGHT = 1007;
    static constexpr int IDC_TWO_TRIPLES = 1008;
    static constexpr int IDC_SIX_OF_A_KIND = 1009;
    static constexpr int IDC_ADD_SINGLES = 1011;
    static constexpr int IDC_DOUBLE_TRIPLE = 1012;
    static constexpr int IDC_FIXED_VALUES = 1013;
    static constexpr int IDC_FOUR_OF_A_KIND = 1014;
    static constexpr int IDC_FIVE_OF_A_KIND = 1015;
    static constexpr int IDC_THIRD_ROLL = 1016;
    static constexpr int IDC_FRESH_DICE = 1017;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;
    static constexpr int IDC_HELP = 9;

    CHouseRulesDlg(const DialogServices& services, const RuleSet& rules, QWidget* pParent = nullptr);

    // The rules as the player left them; those it was opened with until OK.
    const RuleSet& Rules() const { return m_rules; }

    // A book's name as the player reads it: "Tumbler", "Farkle" or "Custom".
    static QString BookName(std::string_view name);

    QComboBox* m_comboBook = nullptr;

    // true: controls into m_rules, refusing a value out of range; false: m_rules into the controls.
    bool UpdateData(bool bSaveAndValidate = true);

    void accept() override;

protected slots:
    void OnBookChosen(int nIndex);
    void OnRuleChanged();
    void OnHelp();

private:
    void CreateControls();
    QWidget* CreateControl(const DialogRow& row);
    void ConnectSignals();
    void SetTabOrder();
    QLineEdit* Field(int nId) const;
    QLabel* LabelOf(const QWidget* field) const;
    // Reads a number field into its rule; false when it is refused, said in words when bTell.
    bool ReadField(int nId, std::string_view key, RuleSet& rules, bool bTell);
    // The controls into rules; false at the first enabled field refused.
    bool ReadAll(RuleSet& rules, bool bTell);
    void ShowRules(const RuleSet& rules);
    void ShowBookOf(const RuleSet& rules);
    void EnableFixedValues();

    const DialogServices m_services;
    RuleSet m_rules;
    QButtonGroup* m_groupMany = nullptr;
    QCheckBox* m_checkThirdRoll = nullptr;
    QCheckBox* m_checkFreshDice = nullptr;
    QLabel* m_pPendingLabel = nullptr; // the label whose accelerator the next field takes
    bool m_bExchanging = false;
};
