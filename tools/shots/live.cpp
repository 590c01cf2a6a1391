// The Live View window: not shared, shared with this computer, shared on the
// network with the token in its address, and with the overlay's options.
#include "Shots.h"

#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "live/LiveView.h"
#include "live/LiveViewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

static ShotRegistration liveView("live view window", [](ShotContext& c) {
    c.startProgram();
    LiveViewWindow* window = c.app->showLiveView();
    QApplication::processEvents();
    c.save(window, QStringLiteral("live-view-off"));
    window->shareBox->click();
    QApplication::processEvents();
    c.save(window, QStringLiteral("live-view-shared"));
    window->networkBox->click();
    QApplication::processEvents();
    c.save(window, QStringLiteral("live-view-network"));
    window->layoutBox->setCurrentIndex(2);
    window->showStateBox->click();
    window->cornerBox->setCurrentIndex(3);
    window->scaleBox->setCurrentIndex(4);
    QApplication::processEvents();
    c.save(window, QStringLiteral("live-view-overlay-options"));
    c.app->liveView().setSharing(false);
    window->close();
});
