#pragma once

// Shared fixtures of the test suites: a program started in a temporary
// program folder with scripted boxes, a hand-moved clock and a recording shell.
#include "agenda/AgendaPage.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "app/MeetingFiles.h"
#include "attendees/AttendeesPage.h"
#include "kit/Find.h"
#include "kit/ScriptedEnv.h"
#include "meeting/Meeting.h"
#include "meeting/PlanPanel.h"
#include "meeting/TotalsPanel.h"
#include "records/RecordGrid.h"
#include "records/RecordNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include "support/MeterParts.h"

#include <QEvent>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

class RecordTable;
class AgendaMeterWindow;

struct AppFixture : ScriptedEnv {
    QTemporaryDir dir;
    std::unique_ptr<CorvaloApp> app;
    MainWindow* form = nullptr; // the application's main window, once started

    AppFixture();
    ~AppFixture();
    QString path(const QString& name) const; // a file in the program folder
    void writeFile(const QString& name, const QByteArray& contents) const;
    QByteArray readFile(const QString& name) const;
    // Runs the program's start-up (main window and the three other windows) and
    // shows the main window; `arguments` is the command line after the program.
    MainWindow& start(const QStringList& arguments = {});
    // Closes the main window the way the user does (save, then settings).
    void exit();
};

// Adds rows to a table and posts each: values in field order, QVariant() = empty.
void addRow(RecordTable& table, const QVariantList& values);

// Whether a picture has drawn something: some pixel at least this opaque.
bool hasInk(const QImage& image, int minAlpha = 1);

// The agenda meter's table: the text a cell shows, the selected rows, and a
// click on the middle of a row's item cell.
QString agendaCell(const AgendaMeterWindow& meter, int column, int row);
QList<int> agendaSelectedRows(const AgendaMeterWindow& meter);
void clickAgendaRow(AgendaMeterWindow& meter, int row);

// Counts the times a widget is hidden and shown (a native window made anew
// or unmapped is hidden first).
class VisibilityCount : public QObject
{
public:
    explicit VisibilityCount(QWidget* widget) { widget->installEventFilter(this); }
    int hides = 0;
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        else if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};
