% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Tube-to-tubesheet joint data and the shell and channel materials.


 JOINT DATA, EUROPEAN RULES

 Expanded length of the joint le ............{
 Ratio of the joint .........................{
 Number of tubes in the joint ...............{
 Joint coefficients                                }          }
 Shell material ...{
 Channel material .{
 Tubesheet thickness e ......................{
 Tubed-area thickness .......................{
 Tube wall thickness et .....................{
 Coefficient of the joint ...................{
 Factors fe, f1, f2                        }           }           }
 Thickness of the shell es ..................{
 Radius ro ..................................{
 Thickness ec ...............................{
