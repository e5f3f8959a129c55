#pragma once

// The simulator's far side of the serial ports and of the mail client: what
// the device sends is written, one whole line at a time, to capture files in
// the working directory ("rs485.txt", "rs232.txt", "mail.txt"). A capture
// file only ever receives complete lines.

extern const char* const SerialCaptureFiles[2]; // by SerialPortRs485, SerialPortRs232
extern const char* const MailCaptureFile;

// Plays the port hardware after a pass: takes every waiting byte of the two
// serial ports' transmit rings, clears their busy flags and appends the lines
// that are complete to the capture files. A part line waits for its end.
void DrainSerialPorts();
// Forgets the part lines of both ports (a new start of the device).
void ResetHostCapture();
