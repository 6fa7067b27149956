#pragma once
// Folders for this user's eyes only, for locks and sockets that others must not be able to put in
// place first (and so hold the lock, or answer in the program's place).
#include <QString>

// Whether `folder` is a real folder (not a link) of this user's that no one else may enter.
bool IsOwnPrivateFolder(const QString& folder);

// Where the folder for this user alone lies in the shared temporary folder, made or not.
QString UserTemporaryFolderPath();

// That folder, made when missing; empty when the one found there is not the user's alone.
QString UserTemporaryFolder();
