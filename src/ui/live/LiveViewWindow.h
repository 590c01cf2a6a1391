#pragma once

#include "live/LiveView.h"
#include "platform/AppEnv.h"

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Options > Live View...: the switch that shares the meter, the address to
// open with its QR code and the page's options it carries, the network
// option and the text file for other programs. Not modal: it stays open
// beside the main window, off its controls, where the screen has room.
class LiveViewWindow : public QDialog
{
    Q_OBJECT
public:
    LiveViewWindow(LiveView& live, const AppEnv& env, QWidget* parent = nullptr);

    QCheckBox* shareBox = nullptr;
    QComboBox* layoutBox = nullptr; // full, compact, overlay
    // What the page shows, and how: they go into the address.
    QCheckBox* showTimeBox = nullptr;
    QCheckBox* showCostBox = nullptr;
    QCheckBox* showItemBox = nullptr;
    QCheckBox* showStateBox = nullptr;
    QComboBox* cornerBox = nullptr; // bottom left, bottom right, top left, top right
    QComboBox* scaleBox = nullptr;  // the percentages of scalePercents()
    QComboBox* themeBox = nullptr;  // the system's, light, dark
    QCheckBox* hideStoppedBox = nullptr;
    QCheckBox* speakingSharesBox = nullptr; // the page's unnamed speaking shares
    QLineEdit* addressEdit = nullptr;
    QPushButton* copyButton = nullptr;
    QLabel* qrLabel = nullptr;
    QCheckBox* networkBox = nullptr;
    QCheckBox* textFileBox = nullptr;
    QLineEdit* textFileEdit = nullptr;
    QPushButton* chooseButton = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* closeButton = nullptr;

    static QList<int> scalePercents();
    LiveView::PageOptions pageOptions() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void share(bool on);
    // Beside the main window where the screen has room.
    void placeBesideParent();
    void chooseTextFile();
    void showState();

    LiveView& m_live;
    const AppEnv m_env;
    bool m_placed = false;
    QSize m_wanted; // the size the contents last asked for
};
