% Fixed tubesheet, VIII-2 4.18.8.4 step 9, Ft < Ct: the inelastic buckling
% limit Stb = MIN[(Syt/fs)(1 - Ft/(2 Ct)), St].


 Ft < Ct: Stb = MIN[(Syt/fs)(1 - Ft/(2 Ct)), St]
   = MIN[({            /{          )*(1 - {          /(2*{
     )), {            ] = {
