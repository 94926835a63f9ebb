#ifndef QUALITYDLG_H
#define QUALITYDLG_H

#include <QDialog>

class SliderSpinBox;

// Asks for the JPEG quality before a JPEG is saved. The main window keeps one
// instance, so the last value stays between uses.
class QualityDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QualityDlg(QWidget *parent = nullptr);

    SliderSpinBox *qualityBox;

private slots:
    void valueChanged(int value);
};

#endif
