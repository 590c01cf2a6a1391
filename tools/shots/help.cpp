// Help, the About box and the menus with their icons.
#include "Shots.h"

#include "app/MainWindow.h"
#include "help/AboutDialog.h"
#include "help/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

static ShotRegistration aboutBox("About box", [](ShotContext& c) {
    auto form = c.startProgram();
    // Shown without its modal loop, which would wait for a click.
    form->aboutDialog()->show();
    QApplication::processEvents();
    c.save(form->aboutDialog(), QStringLiteral("about"));
    form->aboutDialog()->hide();
});

static ShotRegistration helpViewer("help viewer", [](ShotContext& c) {
    auto form = c.startProgram();
    form->showAttendeesHelp();
    QApplication::processEvents();
    c.save(form->helpViewer(), QStringLiteral("help-attendees"));
    form->showHelp();
    QApplication::processEvents();
    c.save(form->helpViewer(), QStringLiteral("help-contents"));
});

static ShotRegistration menus("menus", [](ShotContext& c) {
    auto form = c.startProgram();
    for (QAction* entry : form->menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        c.save(menu, QStringLiteral("menu-") +
                         entry->text().remove(QLatin1Char('&')).toLower().replace(' ', '-'));
        menu->hide();
    }
});
