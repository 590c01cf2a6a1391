#pragma once

#include "platform/AppEnv.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: product name, version and web address. Made when first
// asked for and shown modally from Help > About...
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const AppEnv& env, QWidget* parent = nullptr);

    QLabel* logo = nullptr;
    QLabel* professor = nullptr;
    QLabel* productName = nullptr;
    QLabel* trademark = nullptr;
    QLabel* version = nullptr;
    QLabel* websiteLink = nullptr;
    QPushButton* okButton = nullptr;

    void openWebsite();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AppEnv m_env;
};
