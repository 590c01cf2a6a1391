#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class RateCard;
class RateCardModel;
struct AppEnv;

// Options > Rate Card: the roles with their hourly costs (a view of the
// card as typed, RateCardModel), sorted by name, and
// the default role for addresses nobody has chosen a role for. Costs are
// typed and shown in the user's number form. OK keeps the card; a role
// without a name, a name given twice or a cost that is no number is shown
// beside the list and keeps the dialog open. With hourly costs hidden the
// cost column shows only once "Show hourly costs" is ticked.
class RateCardDialog : public QDialog
{
    Q_OBJECT
public:
    RateCardDialog(RateCard& card, const AppEnv& env, bool costsHidden, QWidget* parent);

    QTableView* table = nullptr; // role, hourly cost, over the model
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QComboBox* defaultBox = nullptr;
    QCheckBox* showCostsBox = nullptr;
    QLabel* errorLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void addRole();
    void removeRole();
    // Keeps the card and closes; false (with the reason shown) when the list
    // cannot be kept.
    bool keep();

private:
    void fillDefaults();

    RateCard& m_card;
    RateCardModel* m_model = nullptr;
    const AppEnv& m_env;
};
