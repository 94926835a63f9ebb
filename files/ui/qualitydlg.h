#ifndef QUALITYDLG_H
#define QUALITYDLG_H

#include <QDialog>

class SliderSpinBox;

// Asks for the quality before a picture is saved in a lossy format (JPEG,
// WebP, AVIF, HEIC, JPEG XL). The main window keeps one instance, so the
// last value stays between uses.
class QualityDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QualityDlg(QWidget *parent = nullptr);

    // From 10 to 100; kept between uses.
    int quality() const;
    void setQuality(int quality);

    SliderSpinBox *qualityBox;

    // Every showing starts in the number field with its text selected, so
    // that typing a quality replaces the old one.
    void setVisible(bool visible) override;

private slots:
    // The documented receiver of the quality control's changes; a value counts only after OK.
    void valueChanged(int value);
};

#endif
