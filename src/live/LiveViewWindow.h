#pragma once

#include "platform/AppEnv.h"

#include <QDialog>

class LiveView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Options > Live View...: the switch that shares the meter, the address to
// open with its QR code, the network option and the text file for other
// programs. Not modal: it stays open beside the main window.
class LiveViewWindow : public QDialog
{
    Q_OBJECT
public:
    LiveViewWindow(LiveView& live, const AppEnv& env, QWidget* parent = nullptr);

    QCheckBox* shareBox = nullptr;
    QComboBox* layoutBox = nullptr; // full, compact, overlay
    QLineEdit* addressEdit = nullptr;
    QPushButton* copyButton = nullptr;
    QLabel* qrLabel = nullptr;
    QCheckBox* networkBox = nullptr;
    QCheckBox* textFileBox = nullptr;
    QLineEdit* textFileEdit = nullptr;
    QPushButton* chooseButton = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void share(bool on);
    void chooseTextFile();
    void showState();

    LiveView& m_live;
    const AppEnv m_env;
};
