#pragma once

#include <QWidget>

// The program's own help viewer (being built).
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner = nullptr);
};
