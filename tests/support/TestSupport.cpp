/*
 * Supports the test fixture and its helpers. The fixture ties its scripted environment to a
 * temporary folder, starts the program on demand and closes it through the main window. The free
 * helpers fill table rows, look for drawn pixels, and read or click the agenda meter's table
 * through its model and view.
 */
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "records/RecordTable.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

AppFixture::AppFixture()
{
    // Binds the environment to the temporary folder at construction, before start can run.
    bind(dir.path());
}

AppFixture::~AppFixture() = default;

QString AppFixture::path(const QString& name) const
{
    return QDir(dir.path()).filePath(name);
}

void AppFixture::writeFile(const QString& name, const QByteArray& contents) const
{
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(contents);
}

QByteArray AppFixture::readFile(const QString& name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

MainWindow& AppFixture::start(const QStringList& arguments)
{
    env.arguments = arguments;
    // Cleared first so that, while a new program replaces an old one, form points into neither.
    form = nullptr;
    app = std::make_unique<CorvaloApp>(env);
    form = &app->mainWindow();
    form->show();
    return *form;
}

void AppFixture::exit()
{
    if (form)
        form->close();
}

void addRow(RecordTable& table, const QVariantList& values)
{
    table.append();
    // Values past the table's last field are dropped, and fields with no value are left alone:
    // three values on a five-field table set fields 0 to 2.
    for (int i = 0; i < values.size() && i < table.fieldCount(); ++i)
        table.setValue(i, values[i]);
    table.submit();
}

bool hasInk(const QImage& image, int minAlpha)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= minAlpha)
                return true;
    return false;
}

QString agendaCell(const AgendaMeterWindow& meter, int column, int row)
{
    return meter.agendaRun->index(row, column).data().toString();
}

QList<int> agendaSelectedRows(const AgendaMeterWindow& meter)
{
    QList<int> rows;
    for (const QModelIndex& index : meter.agendaView->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

void clickAgendaRow(AgendaMeterWindow& meter, int row)
{
    QTableView* view = meter.agendaView;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(meter.agendaRun->index(row, 0)).center());
}
