#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QScrollBar;

// The agenda meter's cell grid: text cells by column and row, per-column
// widths, colours and alignment, grid lines, no header, read-only, a current
// cell and a highlighted selected area. A click first makes the clicked cell
// current, then fires onClick. Rows that do not fit scroll by a vertical bar
// at the right edge (ScrollBarWidth pixels, taken from the cells' width). The
// grid never takes the keyboard focus.
class TNiceGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TNiceGrid(QWidget* parent = nullptr);
    static constexpr int ScrollBarWidth = 17;

    int columnCount() const { return m_columns.size(); }
    void setColumnCount(int n);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int n);

    QString cell(int col, int row) const;
    // What a screen reader reads as a column's heading and its meaning (the
    // grid draws no heading of its own; the window shows it beside the grid).
    void setColumnTitles(const QStringList& titles, const QStringList& descriptions = {});
    QString columnTitle(int col) const { return m_titles.value(col); }
    QString columnDescription(int col) const { return m_descriptions.value(col); }
    void setCell(int col, int row, const QString& text);

    int colWidth(int col) const { return m_columns[col].width; }
    void setColWidth(int col, int width);
    QColor colFontColor(int col) const { return m_columns[col].fontColor; }
    void setColFontColor(int col, const QColor& color);
    void setColColor(int col, const QColor& color); // cell background
    QColor colColor(int col) const { return m_columns[col].color; }
    void setColAlignment(int col, Qt::Alignment alignment);
    // One cell's own background and text colours over its column's; an
    // invalid background gives the cell back its column's colours.
    void setCellColors(int col, int row, const QColor& background, const QColor& text);
    QColor cellColor(int col, int row) const;     // the background it is drawn on
    QColor cellFontColor(int col, int row) const; // the colour of its text

    void setGridColor(const QColor& color);
    void setDefaultRowHeight(int h);
    void setCellFont(const QFont& font);

    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    void setCurrentRow(int row);
    void setCurrentCol(int col);
    // Columns left..right, rows top..bottom drawn highlighted.
    void setSelectionArea(const QRect& area);
    QRect selectionArea() const { return m_selection; }

    // The cell under a point of the widget, or (-1,-1).
    QPoint cellAt(const QPoint& pos) const;
    QRect cellRect(int col, int row) const;

    QFont cellFont() const { return m_font; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentWidth() const;
    int topRow() const;
    void updateScrollBar();
    void scrollToRow(int row);

    struct Column {
        int width = 64;
        QColor color;
        QColor fontColor = Qt::black;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    QVector<Column> m_columns;
    QVector<QVector<QString>> m_cells; // [row][col]
    struct CellColors {
        QColor background;
        QColor text;
    };
    static quint64 cellKey(int col, int row) { return quint64(quint32(row)) << 32 | quint32(col); }
    const CellColors* ownColors(int col, int row) const; // null: the column's colours
    QHash<quint64, CellColors> m_cellColors;             // by cellKey
    int m_rowCount = 0;
    int m_rowHeight = 24;
    QColor m_gridColor = Qt::gray;
    int m_row = 0;
    int m_col = 0;
    QRect m_selection;
    bool m_pressed = false;
    QFont m_font;
    QScrollBar* m_scroll = nullptr;
    QStringList m_titles;
    QStringList m_descriptions;
};
