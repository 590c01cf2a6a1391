#pragma once

#include "platform/AppEnv.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: product name, version and web address. Made when first
// asked for and shown modally from Help > About...
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(const AppEnv& env, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    void Label2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AppEnv m_env;
};
