// The floor for the start-up benchmark: the smallest Qt Widgets dialog, one label and one
// button, in the same font.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("floor"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("电阻串/并联"), &dialog));
  layout->addWidget(new QPushButton(QStringLiteral("计 算"), &dialog));
  dialog.show();
  return dialog.exec();
}
