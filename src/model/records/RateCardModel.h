#pragma once

#include "records/RateCard.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// The rate card as the user edits it: a row per role, its name and its hourly
// cost as typed (in the user's number form), kept as typed until the card is
// kept, so that a cost that is no number stays in its cell to be corrected.
class RateCardModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { RoleColumn, CostColumn, ColumnCount };

    explicit RateCardModel(const RateCard& card, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // A new empty row at the end; its row.
    int appendRole();
    // The names given, trimmed, each once, in the rows' order.
    QStringList names() const;

    // The roles as typed: rows left empty are skipped. False when a cost is
    // no number; `error` then says which and `badRow` is its row.
    bool roles(QVector<RateCard::Role>* roles, QString* error, int* badRow) const;

signals:
    // A role's name was typed or a row went.
    void namesChanged();

private:
    struct Row {
        QString name;
        QString cost;
    };
    QVector<Row> m_rows;
};
