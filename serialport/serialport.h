/*
 * The serial port layer: one record per open port, carrying its own table of
 * operations, over the system's serial interface (POSIX termios on Linux).
 *
 * Callers do three things: open a port with its line settings
 * (PortOpenMSWin32), call operations through port->operations, and ask
 * whether the receive or transmit queue is empty (IsRXEmpty, IsTXEmpty).
 * Failures are negative codes (SERIALPORT_ERROR_*), returned and kept in
 * port->status; where a system call failed, port->systemError and
 * port->systemErrorText say which device and why.
 *
 * This header is plain C so that the shared library can be bound by name
 * (dlsym) and linked statically with the same types.
 */
#ifndef ORVEX_SERIALPORT_SERIALPORT_H
#define ORVEX_SERIALPORT_SERIALPORT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SERIALPORT_EXPORT __attribute__((visibility("default")))

/* Error codes, stored in SerialPort.status and returned. */
enum {
  SERIALPORT_ERROR_SYSTEM = -1,       /* any other system error */
  SERIALPORT_ERROR_ACCESS = -3,       /* in use by another program, or not permitted */
  SERIALPORT_ERROR_MEMORY = -5,       /* out of memory */
  SERIALPORT_ERROR_READ = -8,         /* read: no data waiting, or the read failed */
  SERIALPORT_ERROR_WRITE = -9,        /* write: fewer bytes accepted than asked */
  SERIALPORT_ERROR_NO_PORT = -14,     /* no such port or device */
  SERIALPORT_ERROR_UNSUPPORTED = -24, /* the driver or the device cannot do this */
  SERIALPORT_ERROR_BAUD = -25,        /* illegal baud rate */
  SERIALPORT_ERROR_PARITY = -26,      /* illegal parity */
  SERIALPORT_ERROR_STOP_BITS = -28    /* illegal number of stop bits */
};

/* SerialPort.driverKind of a port opened with PortOpenMSWin32: the system's
 * serial device, or a serial device server on the network (a device written
 * as rfc2217://HOST:PORT or socket://HOST:PORT); -1 in the out-of-memory
 * record. */
#define SERIALPORT_DRIVER_SYSTEM 15
#define SERIALPORT_DRIVER_NETWORK 16

/* Bits of modemStatus. */
#define SERIALPORT_MODEM_CTS 0x10
#define SERIALPORT_MODEM_DSR 0x20
#define SERIALPORT_MODEM_RI 0x40
#define SERIALPORT_MODEM_CD 0x80

/* Bits of lineStatus. */
#define SERIALPORT_LINE_OVERRUN 0x02
#define SERIALPORT_LINE_PARITY 0x04
#define SERIALPORT_LINE_FRAMING 0x08
#define SERIALPORT_LINE_BREAK 0x10

/* Size of each queue as the layer counts it (txSpace, rxSpace, writeBuffer). */
#define SERIALPORT_QUEUE_SIZE 1050

/* Ports COM1 to COM4 (port numbers 0 to 3) have a device path each. */
#define SERIALPORT_DEVICE_COUNT 4
#define SERIALPORT_DEVICE_PATH_SIZE 256

#define SERIALPORT_ERROR_TEXT_SIZE 320

typedef struct SerialPort SerialPort;

/* Receives one line of dump output, without a line end. */
typedef void (*SerialPortPrintLine)(const char* line);

/* The operation table. Every entry takes the port first. An operation the
 * driver or the device cannot do answers SERIALPORT_ERROR_UNSUPPORTED and
 * stores it in status. */
typedef struct SerialPortOperations {
  /* 1: the next received byte 0-255, or SERIALPORT_ERROR_READ at once when
   * nothing is waiting. */
  int (*readChar)(SerialPort* port);
  /* 2: no operation; always unsupported. */
  int (*unused2)(SerialPort* port);
  /* 3: queues one byte; 0 or SERIALPORT_ERROR_WRITE. */
  int (*writeChar)(SerialPort* port, int c);
  /* 4: drops DTR and RTS, closes the device and frees the record; 0 or the
   * error of closing the device. The record is gone afterwards. */
  int (*close)(SerialPort* port);
  /* 5: baud (up to 57600), parity 'E' 'M' 'N' 'O' 'S' in either case, data
   * bits 5-8, stop bits 1 or 2; status on success, else the error. */
  int (*setLine)(SerialPort* port, int baud, char parity, int dataBits, int stopBits);
  /* 6-8: flow control on (1) or off (0). */
  int (*useXonXoff)(SerialPort* port, int on);
  int (*useRtsCts)(SerialPort* port, int on);
  int (*useDtrDsr)(SerialPort* port, int on);
  /* 9-10: raise (1) or drop (0) the modem line. */
  int (*setDtr)(SerialPort* port, int on);
  int (*setRts)(SerialPort* port, int on);
  /* 11-14: free space and bytes waiting in the transmit and receive queues. */
  int (*txSpace)(SerialPort* port);
  int (*txCount)(SerialPort* port);
  int (*rxSpace)(SerialPort* port);
  int (*rxCount)(SerialPort* port);
  /* 15: discards what is waiting to be sent. */
  int (*clearTxBuffer)(SerialPort* port);
  /* 16: queues as many of the n bytes as fit, without waiting; lastCount
   * says how many; SERIALPORT_ERROR_WRITE when that is fewer than n. */
  int (*writeBuffer)(SerialPort* port, const void* bytes, int n);
  /* 17: reads what has arrived, up to n bytes, without waiting; lastCount
   * says how many; SERIALPORT_ERROR_READ when nothing was waiting. */
  int (*readBuffer)(SerialPort* port, void* bytes, int n);
  /* 18: prints the port's settings and state, one call per line. */
  int (*dump)(SerialPort* port, SerialPortPrintLine printLine);
  /* 19: holds the line in break for ms milliseconds. */
  int (*sendBreak)(SerialPort* port, int ms);
  /* 20: SERIALPORT_MODEM_* bits. */
  int (*modemStatus)(SerialPort* port);
  /* 21: SERIALPORT_LINE_* bits seen since the last clearLineStatus. */
  int (*lineStatus)(SerialPort* port);
  int (*clearLineStatus)(SerialPort* port);
  /* 23: no operation; always unsupported. */
  int (*unused23)(SerialPort* port);
  /* 24: status = 0. */
  void (*clearError)(SerialPort* port);
} SerialPortOperations;

struct SerialPort {
  void* driverData;        /* the driver's per-port data; none in the out-of-memory record */
  SerialPort* next;        /* next record in the list of open ports */
  int32_t portNumber;      /* 0-based (0 = COM1); -1 in the out-of-memory record */
  int32_t status;          /* 0, or the last error code an operation stored */
  int32_t driverKind;      /* SERIALPORT_DRIVER_*; -1 in the out-of-memory record */
  int32_t lastCount;       /* bytes moved by the last block read or write */
  SerialPortOperations operations;
  uint32_t uartWord;       /* hardware word shown by dump; always 0 */
  /* The errno of the last failed system call (0: none) and what failed,
   * e.g. "/dev/ttyUSB0: open: Permission denied (...)", for messages. */
  int32_t systemError;
  char systemErrorText[SERIALPORT_ERROR_TEXT_SIZE];
  /* 1 when the far end takes written bytes at once and sends them on at the
   * line's speed itself (a serial device server): a writer that paces the
   * line gains nothing by waiting for each byte to leave, and writes a run
   * of bytes with one writeBuffer instead. 0 for a local serial device. */
  int32_t takesBursts;
};

/* Opens port portNumber (0 = COM1) with the given line settings. Always
 * returns a record; it is usable when its status is 0 or more. A record whose
 * device did not open stays in the list of open ports, with operations that
 * answer SERIALPORT_ERROR_UNSUPPORTED, until it is closed or the program
 * ends. Every record still open at program exit is closed then. */
SERIALPORT_EXPORT SerialPort* PortOpenMSWin32(int portNumber, int baud, char parity,
                                              int dataBits, int stopBits);

/* 1 when no received byte is waiting, 0 when one is, or the negative code of
 * the count query. */
SERIALPORT_EXPORT int IsRXEmpty(SerialPort* port);

/* 1 when the transmit queue is empty (also when the driver cannot count it,
 * leaving status as it was), 0 when not, or a negative code. */
SERIALPORT_EXPORT int IsTXEmpty(SerialPort* port);

/* Sets the device path that port portNumber (0 to SERIALPORT_DEVICE_COUNT-1)
 * opens, or the URL of its serial device server (rfc2217://HOST:PORT or
 * socket://HOST:PORT, an IPv6 address in brackets); the defaults are
 * /dev/ttyS0 to /dev/ttyS3. Returns 0, or
 * SERIALPORT_ERROR_NO_PORT for a port number outside the table, or
 * SERIALPORT_ERROR_SYSTEM for an empty path or one of
 * SERIALPORT_DEVICE_PATH_SIZE bytes or more (the table keeps its entry). */
SERIALPORT_EXPORT int SetPortDevice(int portNumber, const char* path);

/* The entry points' types, for binding them by name. */
typedef SerialPort* (*SerialPortOpenFunction)(int portNumber, int baud, char parity,
                                              int dataBits, int stopBits);
typedef int (*SerialPortQueueTestFunction)(SerialPort* port);
typedef int (*SerialPortSetDeviceFunction)(int portNumber, const char* path);

#ifdef __cplusplus
}
#endif

#endif
