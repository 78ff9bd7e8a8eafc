% Figure page of VIII-2 4.15: One saddle near its head, the other away from it.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SADDLE ARRANGEMENT
 ----------------------------------------------------------------------------
 One saddle near its head, the other away from it:

       |<- a ->|<-------------------- L -------------------->|<- a ->|
    ___|_______|_____________________________________________|_______|___
   (   |       |                                             |       |   )
    ---|-------|---------------------------------------------|-------|---
           /-----\                                        /-----\
          /_______\  Q                                 Q  /_______\

   Rm: mean radius of the shell; h2: depth of the head; b: saddle width.
