% Figure page of VIII-2 4.15: Both saddles away from the heads (a/Rm > 0.5).


 SADDLE SUPPORTS - ASME VIII-2 4.15: SADDLE ARRANGEMENT
 ----------------------------------------------------------------------------
 Both saddles away from the heads (a/Rm > 0.5):

       |<- a ->|<-------------------- L -------------------->|<- a ->|
    ___|_______|_____________________________________________|_______|___
   (   |       |                                             |       |   )
    ---|-------|---------------------------------------------|-------|---
           /-----\                                        /-----\
          /_______\  Q                                 Q  /_______\

   Rm: mean radius of the shell; h2: depth of the head; b: saddle width.
