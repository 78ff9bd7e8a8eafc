% Change codes: the include file named after the keyword FILE cannot be
% opened. Field: the file name (8 characters).


 CHANGE CODES - INCLUDE FILE NOT FOUND
 -------------------------------------

 Include file named after FILE (type KMI, job folder) ..... {

 The include file is sought in the job folder under its name with the
 extension .KMI; it must exist and be readable. The change-code line that
 names it is not used.
