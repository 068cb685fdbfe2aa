// Download menu and the offline copy.
