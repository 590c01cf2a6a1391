/*
 * Lets the user edit a RateCard's roles in a table and choose the card's default role. The roles
 * reach the card through setRoles only when OK passes the checks in keep. The table's model holds
 * the rows while the dialog is open. Its namesChanged signal refills the default-role combo box.
 * Add, remove and OK run their work through m_env.run. keep gathers the roles from the model and
 * shows either the model's error or the card's error in the label. On any failure it leaves the
 * dialog open, and Cancel simply rejects.
 */
#include "records/RateCardDialog.h"

#include "platform/AppEnv.h"
#include "platform/Error.h"
#include "records/RateCard.h"
#include "records/RateCardModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

RateCardDialog::RateCardDialog(RateCard& card, const AppEnv& env, bool costsHidden, QWidget* parent)
    : QDialog(parent), m_card(card), m_env(env)
{
    setWindowTitle(tr("Rate Card"));
    auto* intro = new QLabel(tr("Roles and what an hour of each costs. Type a role into an "
                                "attendee's hourly cost to take its cost from here."),
                             this);
    intro->setWordWrap(true);

    m_model = new RateCardModel(card, this);
    table = new QTableView(this);
    table->setModel(m_model);
    table->horizontalHeader()->setSectionResizeMode(RateCardModel::RoleColumn,
                                                    QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setAccessibleName(tr("Roles"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    addButton = new QPushButton(tr("&Add Role"), this);
    removeButton = new QPushButton(tr("&Remove Role"), this);
    auto* defaultCaption = new QLabel(tr("&Default role:"), this);
    defaultBox = new QComboBox(this);
    defaultCaption->setBuddy(defaultBox);
    showCostsBox = new QCheckBox(tr("&Show hourly costs"), this);
    // When costs are hidden, the check box appears unchecked and the cost column starts hidden.
    // Otherwise the box stays invisible and the column is shown.
    showCostsBox->setChecked(!costsHidden);
    showCostsBox->setVisible(costsHidden);
    table->setColumnHidden(RateCardModel::CostColumn, costsHidden);
    errorLabel = new QLabel(this);
    errorLabel->setWordWrap(true);
    // The error text uses the palette's BrightText colour.
    errorLabel->setForegroundRole(QPalette::BrightText);
    errorLabel->setAccessibleName(tr("Problem"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);

    auto* edit = new QHBoxLayout;
    edit->addWidget(addButton);
    edit->addWidget(removeButton);
    edit->addStretch();
    auto* def = new QHBoxLayout;
    def->addWidget(defaultCaption);
    def->addWidget(defaultBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table, 1);
    layout->addLayout(edit);
    layout->addLayout(def);
    layout->addWidget(showCostsBox);
    layout->addWidget(errorLabel);
    layout->addWidget(buttons);
    resize(380, 360);

    // The combo box must be filled before the card's default can be chosen. A role it lacks makes
    // findText give -1, which falls to index 0, the blank entry.
    fillDefaults();
    const int current = defaultBox->findText(card.defaultRole());
    defaultBox->setCurrentIndex(std::max(current, 0));

    connect(addButton, &QPushButton::clicked, this, [this] { m_env.run([this] { addRole(); }); });
    connect(removeButton, &QPushButton::clicked, this,
            [this] { m_env.run([this] { removeRole(); }); });
    // Renaming, adding or removing roles refills the default list, keeping the chosen name when it
    // survives.
    connect(m_model, &RateCardModel::namesChanged, this, &RateCardDialog::fillDefaults);
    connect(showCostsBox, &QCheckBox::toggled, this,
            [this](bool on) { table->setColumnHidden(RateCardModel::CostColumn, !on); });
    // The dialog closes only when keep succeeds; otherwise the error stays on show.
    connect(okButton, &QPushButton::clicked, this, [this] {
        m_env.run([this] {
            if (keep())
                accept();
        });
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RateCardDialog::fillDefaults()
{
    // Remembered so that the chosen role stays chosen after the refill; if it is gone, the blank
    // entry is chosen.
    const QString chosen = defaultBox->currentText();
    // The clear and the refill emit no change signals from the box.
    const QSignalBlocker block(defaultBox);
    defaultBox->clear();
    // Index 0 is always an empty entry meaning no default, with accessible text so a screen reader
    // can name it.
    defaultBox->addItem(QString());
    defaultBox->setItemData(0, tr("no default role"), Qt::AccessibleTextRole);
    // A name that appears twice in the model is listed only once.
    for (const QString& name : m_model->names())
        if (defaultBox->findText(name) < 0)
            defaultBox->addItem(name);
    defaultBox->setCurrentIndex(std::max(defaultBox->findText(chosen), 0));
}

void RateCardDialog::addRole()
{
    // appendRole gives the new row; its role cell is selected and opened for typing at once.
    const QModelIndex name = m_model->index(m_model->appendRole(), RateCardModel::RoleColumn);
    table->setCurrentIndex(name);
    table->edit(name);
}

void RateCardDialog::removeRole()
{
    const QModelIndex current = table->currentIndex();
    // With no current row, nothing is removed.
    if (!current.isValid())
        return;
    m_model->removeRow(current.row());
}

bool RateCardDialog::keep()
{
    // An open cell editor hands over what was typed.
    if (QWidget* editor = table->focusWidget(); editor && editor != table)
        table->setFocus();
    QVector<RateCard::Role> roles;
    QString error;
    int badRow = -1;
    if (!m_model->roles(&roles, &error, &badRow)) {
        errorLabel->setText(error);
        // The cost cell of the row the model reports is selected.
        table->setCurrentIndex(m_model->index(badRow, RateCardModel::CostColumn));
        return false;
    }
    try {
        // The card can still refuse the roles; its message is shown, and the dialog stays open.
        m_card.setRoles(roles, defaultBox->currentText());
    } catch (const CorvaloError& e) {
        errorLabel->setText(e.message());
        return false;
    }
    // A success clears any error left from an earlier try.
    errorLabel->clear();
    return true;
}
