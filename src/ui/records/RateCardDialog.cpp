#include "records/RateCardDialog.h"

#include "platform/AppEnv.h"
#include "platform/Error.h"
#include "platform/NumberFormat.h"
#include "records/RateCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RateCardDialog::RateCardDialog(RateCard& card, const AppEnv& env, bool costsHidden, QWidget* parent)
    : QDialog(parent), m_card(card), m_env(env)
{
    setWindowTitle(tr("Rate Card"));
    auto* intro = new QLabel(tr("Roles and what an hour of each costs. Type a role into an "
                                "attendee's hourly cost to take its cost from here."),
                             this);
    intro->setWordWrap(true);

    table = new QTableWidget(0, 2, this);
    table->setHorizontalHeaderLabels({tr("Role"), tr("Hourly Cost")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setAccessibleName(tr("Roles"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const RateCard::Role& r : card.roles()) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(r.name));
        auto* cost = new QTableWidgetItem(NumberFormat::formatGeneral(r.rate, QLocale()));
        cost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 1, cost);
    }

    addButton = new QPushButton(tr("&Add Role"), this);
    removeButton = new QPushButton(tr("&Remove Role"), this);
    auto* defaultCaption = new QLabel(tr("&Default role:"), this);
    defaultBox = new QComboBox(this);
    defaultCaption->setBuddy(defaultBox);
    showCostsBox = new QCheckBox(tr("&Show hourly costs"), this);
    showCostsBox->setChecked(!costsHidden);
    showCostsBox->setVisible(costsHidden);
    table->setColumnHidden(1, costsHidden);
    errorLabel = new QLabel(this);
    errorLabel->setWordWrap(true);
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

    fillDefaults();
    const int current = defaultBox->findText(card.defaultRole());
    defaultBox->setCurrentIndex(std::max(current, 0));

    connect(addButton, &QPushButton::clicked, this, [this] { m_env.run([this] { addRole(); }); });
    connect(removeButton, &QPushButton::clicked, this,
            [this] { m_env.run([this] { removeRole(); }); });
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0)
            fillDefaults();
    });
    connect(showCostsBox, &QCheckBox::toggled, this,
            [this](bool on) { table->setColumnHidden(1, !on); });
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
    const QString chosen = defaultBox->currentText();
    const QSignalBlocker block(defaultBox);
    defaultBox->clear();
    defaultBox->addItem(QString());
    defaultBox->setItemData(0, tr("no default role"), Qt::AccessibleTextRole);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        const QString name = item ? item->text().trimmed() : QString();
        if (!name.isEmpty() && defaultBox->findText(name) < 0)
            defaultBox->addItem(name);
    }
    defaultBox->setCurrentIndex(std::max(defaultBox->findText(chosen), 0));
}

void RateCardDialog::addRole()
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem);
    auto* cost = new QTableWidgetItem;
    cost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 1, cost);
    table->setCurrentCell(row, 0);
    table->editItem(table->item(row, 0));
}

void RateCardDialog::removeRole()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    table->removeRow(row);
    fillDefaults();
}

bool RateCardDialog::keep()
{
    // An open cell editor hands over what was typed.
    if (QWidget* editor = table->focusWidget(); editor && editor != table)
        table->setFocus();
    QVector<RateCard::Role> roles;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* nameItem = table->item(row, 0);
        const QTableWidgetItem* costItem = table->item(row, 1);
        const QString name = nameItem ? nameItem->text().trimmed() : QString();
        const QString costText = costItem ? costItem->text().trimmed() : QString();
        if (name.isEmpty() && costText.isEmpty())
            continue; // a row added and left empty
        RateCard::Role role{name, 0};
        if (!costText.isEmpty() && !NumberFormat::textToFloat(costText, &role.rate, QLocale())) {
            errorLabel->setText(tr("The hourly cost of \"%1\" is not a number.").arg(name));
            table->setCurrentCell(row, 1);
            return false;
        }
        roles.append(role);
    }
    try {
        m_card.setRoles(roles, defaultBox->currentText());
    } catch (const CorvaloError& e) {
        errorLabel->setText(e.message());
        return false;
    }
    errorLabel->clear();
    return true;
}
