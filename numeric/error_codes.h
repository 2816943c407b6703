// Named error codes of the calculation core.
//
// Key ideas:
//  - Every failing operation stores one of these in CoreState::error_code and
//    returns it; 1 is success and is never stored; 0 means "no error".
//  - The numbers are fixed: they are stored, compared and shown by number, and
//    the engine's name table is indexed by them. Codes that no operation
//    raises today still have a name so that a stored one shows correctly.
#pragma once

namespace zx {

inline constexpr int kSuccess = 1;
inline constexpr int kFirstErrorCode = 3;
inline constexpr int kLastErrorCode = 32;

inline constexpr int kErrZeroLog = 3;                  // "ErrorZeroLog"
inline constexpr int kErrZeroTang = 4;                 // "ErrorZeroTang"
inline constexpr int kErrZero = 5;                     // "ErrorZero": root with index 0
inline constexpr int kErrInvt = 6;                     // "ErrorInvt": 1/0
inline constexpr int kErrAhtang = 7;                   // "ErrorAhtang": atanh 1
inline constexpr int kErrWriteP1 = 8;                  // "ErrorWriteP1"
inline constexpr int kErrNoFileExtention = 9;          // "ErrorNoFileExtention"
inline constexpr int kErrFileExtention = 10;           // "ErrorFileExtention"
inline constexpr int kErrDAfop01 = 11;                 // "ErrorDAfop01"
inline constexpr int kErrMoreKlameZuByStepRun = 12;    // "ErrorMoreKlameZuByStepRun"
inline constexpr int kErrKlamaAufWithData = 13;        // "ErrorKlamaAufWithData 13"
inline constexpr int kErrFunctionMustWithData = 14;    // "ErrorFunctionMustWithData"
inline constexpr int kErrDiviZero = 15;                // "ErrorDiviZero"
inline constexpr int kErrDimension = 16;               // "ErrorDimension"
inline constexpr int kErrLineOverflow = 17;            // "ErrorLineOverflow"
inline constexpr int kErrBlockUnterFlow = 18;          // "ErrorBlockUnterFlow"
inline constexpr int kErrBlockOverFlow = 19;           // "ErrorBlockOverFlow"
inline constexpr int kErrDeterminatenZero = 20;        // "ErrorDeterminatenZero"
inline constexpr int kErrInputToLong = 21;             // "ErrorInputToLong"
inline constexpr int kErrNoDefineFile = 22;            // "ErrorNoDefineFile"
inline constexpr int kErrGetDefineFileName = 23;       // "GetDefineFileNameError"
inline constexpr int kErrVorzeichen = 24;              // "ErrorVorzeichen"
inline constexpr int kErrFileOpen = 25;                // "ErrorFileOpen"
inline constexpr int kErrFileEmpty = 26;               // "ErrorFileEmpty"
inline constexpr int kErrMatrixEmpty = 27;             // "MatrixEmpty"
inline constexpr int kErrDaten = 28;                   // "ErrorDaten": outside a domain
inline constexpr int kErrImSorry = 29;                 // "ImSorry": no meaning here
inline constexpr int kErrCalculationStopped = 30;      // "Calculation is invalide stoped"
inline constexpr int kErrCalculate = 31;               // "Error calculate"
inline constexpr int kErrSyntax = 32;                  // "Syntax Error"

}  // namespace zx
